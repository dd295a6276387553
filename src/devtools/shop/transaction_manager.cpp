/*
 * Works out the queue places once, at the start, from where the cash register stands and faces.
 */
#include "devtools/shop/transaction_manager.h"

namespace mibbo::devtools {

void TransactionManager::Describe(Fields<TransactionManager>& fields) {
    fields("maxQueueSize", &TransactionManager::maxQueueSize);
    fields("lineGap", &TransactionManager::lineGap);
    fields("linePositions", &TransactionManager::linePositions);
    fields("cashRegister", &TransactionManager::cashRegister).Required();
}

MIBBO_REGISTER(TransactionManager);

void TransactionManager::OnStart() {
    const Vec3 front = cashRegister->Position();
    const Vec3 forward = cashRegister->Forward();
    // Counts from 1 so that nobody stands on the register itself: with a gap of 2 and 10 places,
    // they lie 2, 4 and so on up to 20 units in front.
    for (int place = 1; place <= maxQueueSize; ++place)
        linePositions.push_back(front + forward * lineGap * static_cast<float>(place));
}

}  // namespace mibbo::devtools

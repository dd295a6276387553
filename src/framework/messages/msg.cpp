/*
 * Keeps the registrations of all keys in one list, in the order of adding. Deliver picks out those
 * of one key, drops the ones whose owner is gone and passes the others to the caller's function.
 */
#include "framework/messages/msg.h"

#include <vector>

#include "engine/core/run_state.h"

namespace mibbo::framework {
namespace {

RunState<std::vector<std::shared_ptr<EvtItem>>> evtList;
RunState<std::vector<std::string>> permanentList;

}  // namespace

void Msg::AddItem(EvtItem item) {
    evtList->push_back(std::make_shared<EvtItem>(std::move(item)));
}

void Msg::Deliver(std::string_view key, const std::function<void(const AnyCallback&)>& call) {
    if (key.empty()) return;
    // Handlers may add or remove registrations while this runs. The copy keeps the loop valid, and
    // its shared pointers keep a removed item alive until its call is over.
    std::vector<std::shared_ptr<EvtItem>> snapshot;
    std::ranges::copy_if(*evtList, std::back_inserter(snapshot),
                         [&](const auto& item) { return item->evt == key; });
    for (const auto& item : snapshot) {
        if (!item->mono) {
            std::erase(*evtList, item);
        } else if (item->mono->Object().IsActive()) {
            call(*item->cb);
        }
    }
}

void Msg::RemoveItem(std::string_view evtStr, const AnyCallback& handler) {
    if (evtStr.empty()) return;
    std::erase_if(*evtList,
                  [&](const auto& item) { return item->evt == evtStr && item->cb->Equals(handler); });
}

void Msg::MarkAsPermanent(std::string eventType) {
    permanentList->push_back(std::move(eventType));
}

void Msg::Cleanup() {
    evtList->clear();
}

}  // namespace mibbo::framework

/*
 * Turns the timer's remaining time into lit gauges and a percentage. It listens while enabled and
 * redraws only when another gauge is due, so most ticks of the timer change nothing.
 */
#include "rewards/egg/egg_time_bubble.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/egg/egg_timer.h"

namespace mibbo::rewards {

void EggTimeBubble::Describe(Fields<EggTimeBubble>& fields) {
    fields("m_textNumber", &EggTimeBubble::m_textNumber).Required();
    fields("m_Guages", &EggTimeBubble::m_Guages).Required();
    fields("m_GuageSprites", &EggTimeBubble::m_GuageSprites).Required();
}
MIBBO_REGISTER(EggTimeBubble);

void EggTimeBubble::OnEnable() {
    const Ref<EggTimer> timer = EggTimer::Instance();
    timer->OnRemainingTimeUpdated.Connect(this, &EggTimeBubble::OnRemainingTimeUpdated);
    // Or it would show an empty gauge for up to a second.
    if (timer->RemainingTime() > TimeSpan{}) OnRemainingTimeUpdated(timer->RemainingTime());
}

void EggTimeBubble::OnDisable() {
    // The timer may be absent by now, unlike in OnEnable, which needs it.
    if (const auto timer = EggTimer::Instance()) timer->OnRemainingTimeUpdated.Disconnect(this);
}

void EggTimeBubble::OnRemainingTimeUpdated(TimeSpan remaining) {
    // With 5 hours left, 5 / 2 is cut to 2, so 10 gauges light and the text reads 83. The clamp
    // covers more than 24 hours left.
    const int full = std::clamp(kGaugeCount - static_cast<int>(remaining.TotalHours() / 2), 0, kGaugeCount);
    if (currentGauge >= full) return;
    currentGauge = full;
    for (int index = 0; index < std::ssize(m_Guages); ++index)
        m_Guages[index]->picture = m_GuageSprites.at(index < full ? 1 : 0);
    m_textNumber->text = fmt::format("{:02.0f}", 100.0 * full / kGaugeCount);
}

}  // namespace mibbo::rewards

#include "platform/Timer.h"

#include "sysutils/SysUtils.h"

TTimer::TTimer(QObject* Parent, int Interval, bool Enabled) : QObject(Parent), Enabled_(Enabled), Interval_(Interval) {
    Timer_.setTimerType(Qt::PreciseTimer);
    connect(&Timer_, &QTimer::timeout, this, [this] {
        const TNotify_Handler Handler = OnTimer;
        Run_Handler(Handler);
    });
    Rearm();
}

void TTimer::Set_Enabled(bool Enabled) {
    if (Enabled == Enabled_) return;
    Enabled_ = Enabled;
    Rearm();
}

void TTimer::Set_Interval(int Interval) {
    if (Interval == Interval_) return;
    Interval_ = Interval;
    Rearm();
}

// Starts the countdown from zero. A Qt timer of interval 0 would fire on every
// pass of the event loop, so an interval of 0 (or below) keeps it stopped.
void TTimer::Rearm() {
    Timer_.stop();
    if (!Enabled_ || Interval_ <= 0) return;
    Timer_.start(Interval_);
    if (!Timer_.isActive()) throw EOutOfResources("Pas assez de timers disponibles");
}

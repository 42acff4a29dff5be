#pragma once

#include <QObject>
#include <QTimer>

#include "platform/Run_Handler.h"

// A message-driven timer. Setting Enabled or Interval to a new value re-arms
// it (the countdown starts again); the same value changes nothing. Ticks come
// every Interval ms while enabled; Interval 0 gives no ticks, the timer staying
// logically enabled. A timer the system cannot provide raises EOutOfResources
// "Pas assez de timers disponibles" and counts as enabled without ticks.
class TTimer : public QObject {
public:
    explicit TTimer(QObject* Parent, int Interval = 1000, bool Enabled = true);
    bool Enabled() const { return Enabled_; }
    int Interval() const { return Interval_; }
    void Set_Enabled(bool Enabled);
    void Set_Interval(int Interval);
    // True while a Qt timer is really counting down (enabled and interval > 0).
    bool Is_Ticking() const { return Timer_.isActive(); }
    TNotify_Handler OnTimer;

private:
    void Rearm();
    QTimer Timer_;
    bool Enabled_;
    int Interval_;
};

#pragma once
// Driving the real modal boxes and dialogs of Qt as a user would: each one
// that opens is handed to a step of the test.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

// Runs Step on the modal widget shown each time, until Step returns false;
// a widget that stays open five seconds after the last step is rejected.
inline void Drive_Modal_Widgets(std::function<bool(QWidget& Shown)> Step) {
    auto* Poll = new QTimer(qApp);
    auto Clock = std::make_shared<QElapsedTimer>();
    auto Last = std::make_shared<QWidget*>(nullptr);
    Clock->start();
    QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Clock, Last, Step = std::move(Step)] {
        QWidget* Shown = QApplication::activeModalWidget();
        if (Shown != nullptr && Shown != *Last && Shown->isVisible()) {
            *Last = Shown;
            Clock->restart();
            if (!Step(*Shown)) {
                Poll->stop();
                Poll->deleteLater();
            }
        } else if (Clock->elapsed() > 5000) {
            Poll->stop();
            Poll->deleteLater();
            ADD_FAILURE() << "the next modal widget did not come";
            if (auto* Dialog = qobject_cast<QDialog*>(Shown)) Dialog->reject();
        }
    });
    Poll->start(10);
}

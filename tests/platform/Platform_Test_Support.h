#pragma once
// Helpers shared by the platform tests: recording the error box, a shown
// window for controls that take pointer input, and answering a real modal box.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "sysutils/SysUtils.h"

// Collects the texts that the error box would show, for as long as it lives.
class TError_Recorder {
public:
    TError_Recorder() {
        Set_Error_Listener([this](const QString& Text) { Texts.push_back(Text.toStdString()); });
    }
    ~TError_Recorder() { Set_Error_Listener({}); }
    TError_Recorder(const TError_Recorder&) = delete;
    TError_Recorder& operator=(const TError_Recorder&) = delete;
    std::vector<std::string> Texts;
};

// The message of the E that Action raises, "<none>" when it raises nothing and
// "<other>" when it raises something else.
template <typename E, typename F>
std::string Message_Of(F&& Action) {
    try {
        Action();
    } catch (const E& Error) {
        return Error.what();
    } catch (...) {
        return "<other>";
    }
    return "<none>";
}

// A window on screen, for controls that need real pointer and key input.
inline std::unique_ptr<TForm> Shown_Form(int Width = 300, int Height = 200) {
    auto Form = std::make_unique<TForm>(Width, Height, QStringLiteral("Test"));
    Form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    return Form;
}

// Runs Answer on the next message box (or, with TBox, the next modal dialog of
// that class) once its event loop runs. A box that Answer leaves open is closed
// afterwards, so a failed check cannot hang the test; no box within five
// seconds is a failure.
template <typename TBox = QMessageBox>
void Answer_Next_Box(std::type_identity_t<std::function<void(TBox& Box)>> Answer) {
    auto* Poll = new QTimer(qApp);
    auto Clock = std::make_shared<QElapsedTimer>();
    Clock->start();
    QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Clock, Answer = std::move(Answer)] {
        if (auto* Box = qobject_cast<TBox*>(QApplication::activeModalWidget())) {
            Poll->stop();
            Poll->deleteLater();
            Answer(*Box);
            if (Box->isVisible()) Box->reject();
        } else if (Clock->elapsed() > 5000) {
            Poll->stop();
            Poll->deleteLater();
            ADD_FAILURE() << "no message box was shown";
        }
    });
    Poll->start(10);
}

#include "platform/Button.h"

TButton::TButton(QWidget* Parent, TBounds Bounds, const QString& Caption) : QPushButton(Caption, Parent) {
    Fix_Bounds(this, Bounds);
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        const TNotify_Handler Handler = OnClick;
        Run_Handler(Handler);
    });
}

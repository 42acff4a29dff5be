// The controls of the stand-in on Qt 6 Widgets. Each Qt signal or event that a
// control reports is turned into a call of its handler through Run_Handler, so
// that no error ever crosses Qt's event loop.
#include "platform/Controls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>

#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/SysUtils.h"

void Run_Handler(const TNotify_Handler& Handler) {
    if (!Handler) return;
    try {
        Handler();
    } catch (const Exception& E) {
        Show_Error_Box(QString::fromStdString(E.Message()));
    } catch (const std::exception& E) {
        Show_Error_Box(QString::fromUtf8(E.what()));
    }
}

QRgb To_Rgb(TColor Color) {
    // The top bit marks a reference to a system colour, numbered by the low byte.
    if ((Color & 0x80000000u) == 0)
        return qRgb(static_cast<int>(Color & 0xFF), static_cast<int>((Color >> 8) & 0xFF),
                    static_cast<int>((Color >> 16) & 0xFF));
    switch (Color & 0xFF) {
    case clBackground & 0xFF:
        return qRgb(0, 128, 128);
    case clGrayText & 0xFF:
        return qRgb(128, 128, 128);
    case clBtnFace & 0xFF:
        if (qGuiApp != nullptr) return QGuiApplication::palette().color(QPalette::Button).rgb();
        return qRgb(240, 240, 240);
    default:
        return qRgb(192, 192, 192);
    }
}

namespace {

void Fix_Bounds(QWidget* Control, TBounds Bounds) {
    Control->setGeometry(Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height);
    Control->setFixedSize(Bounds.Width, Bounds.Height);
}

// The button number that Mouse_State stores, or false for buttons the editor
// does not know (back, forward and the like).
bool To_Mouse_Button(Qt::MouseButton Button, TMouseButton& Result) {
    switch (Button) {
    case Qt::LeftButton: Result = mbLeft; return true;
    case Qt::RightButton: Result = mbRight; return true;
    case Qt::MiddleButton: Result = mbMiddle; return true;
    default: return false;
    }
}

// The whole pixel under the pointer; positions left of or above the control
// give negative numbers.
QPoint Pixel_Position(const QMouseEvent* Event) {
    const QPointF Position = Event->position();
    return {static_cast<int>(std::floor(Position.x())), static_cast<int>(std::floor(Position.y()))};
}

int Sign(std::int64_t Value) { return (Value > 0) - (Value < 0); }

// The rows of a 32-bit image, its pixels reached with one detach.
class TBitmap_Rows {
public:
    explicit TBitmap_Rows(QImage& Image)
        : Bits_(reinterpret_cast<QRgb*>(Image.bits())), Stride_(static_cast<std::size_t>(Image.bytesPerLine()) / 4) {}
    QRgb* operator[](int Y) const { return Bits_ + static_cast<std::size_t>(Y) * Stride_; }
    // Pixels from one row to the next.
    std::ptrdiff_t Stride() const { return static_cast<std::ptrdiff_t>(Stride_); }

private:
    QRgb* Bits_;
    std::size_t Stride_;
};

// Sets Count pixels from Row on to Value, four to a store where it can: the
// cell boxes are short rows, many of them.
void Fill_Row(QRgb* Row, int Count, QRgb Value) {
    const QRgb Quad[4] = {Value, Value, Value, Value};
    int I = 0;
    for (; I + 4 <= Count; I += 4) std::memcpy(Row + I, Quad, sizeof Quad);
    for (; I < Count; ++I) Row[I] = Value;
}

// True when Inner lies within Outer; an empty Outer holds nothing.
bool Holds(const QRect& Outer, const QRect& Inner) {
    return !Outer.isEmpty() && Inner.left() >= Outer.left() && Inner.right() <= Outer.right() &&
           Inner.top() >= Outer.top() && Inner.bottom() <= Outer.bottom();
}

}  // namespace

// ---------------------------------------------------------------------------

TForm::TForm(int Client_Width, int Client_Height, const QString& Caption)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setFixedSize(Client_Width, Client_Height);
    setWindowTitle(Caption);
    setFont(Window_Font());
}

// ---------------------------------------------------------------------------

TPanel::TPanel(QWidget* Parent, TBounds Bounds, TColor Color, bool Own_Background) : QFrame(Parent) {
    Fix_Bounds(this, Bounds);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setFocusPolicy(Qt::NoFocus);
    if (Own_Background) {
        QPalette Colours = palette();
        Colours.setColor(QPalette::Window, QColor::fromRgb(To_Rgb(Color)));
        setPalette(Colours);
        setAutoFillBackground(true);
    } else {
        setAutoFillBackground(false);
    }
}

// While another button is held, Qt's grab brings presses made elsewhere here
// too; only a press over the panel starts a click.
void TPanel::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) Pressed_ = rect().contains(Pixel_Position(Event));
    Event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    if (Event->button() != Qt::LeftButton) return;
    const bool Click = Pressed_ && rect().contains(Pixel_Position(Event));
    Pressed_ = false;
    if (Click) {
        const TNotify_Handler Handler = OnClick;
        Run_Handler(Handler);
    }
}

// ---------------------------------------------------------------------------

TCanvas::TCanvas(QWidget* Owner, int Width, int Height)
    : Owner_(Owner), Bitmap_(std::max(Width, 0), std::max(Height, 0), QImage::Format_RGB32) {
    Bitmap_.fill(To_Rgb(clBlack));
}

void TCanvas::Fill(int L, int T, int R, int B, TColor Color) {
    L = std::max(L, 0);
    T = std::max(T, 0);
    R = std::min(R, Bitmap_.width());
    B = std::min(B, Bitmap_.height());
    if (L >= R || T >= B) return;
    const QRgb Value = To_Rgb(Color);
    // The bitmap is reached once per drawing: each scanLine() call would
    // check again that the image is not shared.
    const TBitmap_Rows Rows(Bitmap_);
    for (int Y = T; Y < B; ++Y) Fill_Row(Rows[Y] + L, R - L, Value);
    Changed(QRect(L, T, R - L, B - T));
}

void TCanvas::Line(int X0, int Y0, int X1, int Y1, TColor Color) {
    // 64-bit arithmetic: the difference of two far-apart ints does not fit an int.
    const std::int64_t Dx = std::int64_t{X1} - X0;
    const std::int64_t Dy = std::int64_t{Y1} - Y0;
    const std::int64_t N = std::max(std::llabs(Dx), std::llabs(Dy));
    if (N == 0) return;

    // Along the major axis pixel i lies at Major0 + i * Major_Step, so the steps
    // that fall on the surface form one range; only those are visited.
    const bool X_Major = std::llabs(Dx) >= std::llabs(Dy);
    const std::int64_t Major0 = X_Major ? X0 : Y0;
    const std::int64_t Minor0 = X_Major ? Y0 : X0;
    const std::int64_t Minor_Delta = X_Major ? Dy : Dx;
    const int Major_Step = Sign(X_Major ? Dx : Dy);
    const int Minor_Step = Sign(Minor_Delta);
    const std::int64_t Major_Size = X_Major ? Bitmap_.width() : Bitmap_.height();
    const std::int64_t Minor_Size = X_Major ? Bitmap_.height() : Bitmap_.width();
    std::int64_t First, Past;
    if (Major_Step > 0) {
        First = std::max<std::int64_t>(0, -Major0);
        Past = std::min(N, Major_Size - Major0);
    } else {
        First = std::max<std::int64_t>(0, Major0 - Major_Size + 1);
        Past = std::min(N, Major0 + 1);
    }

    const QRgb Value = To_Rgb(Color);
    const TBitmap_Rows Rows(Bitmap_);
    if (Minor_Delta == 0 || std::llabs(Minor_Delta) == N) {
        // Straight and 45-degree lines step exactly on both axes: the steps
        // whose minor coordinate is on the surface narrow the range further,
        // and its pixels lie a fixed distance apart in the bitmap.
        if (Minor_Step > 0) {
            First = std::max(First, -Minor0);
            Past = std::min(Past, Minor_Size - Minor0);
        } else if (Minor_Step < 0) {
            First = std::max(First, Minor0 - Minor_Size + 1);
            Past = std::min(Past, Minor0 + 1);
        } else if (Minor0 < 0 || Minor0 >= Minor_Size) {
            return;
        }
        if (First >= Past) return;
        const auto Pixel_At = [&](std::int64_t I) {
            const int Major = static_cast<int>(Major0 + I * Major_Step);
            const int Minor = static_cast<int>(Minor0 + I * Minor_Step);
            return X_Major ? QPoint(Major, Minor) : QPoint(Minor, Major);
        };
        const QPoint Start = Pixel_At(First);
        const QPoint End = Pixel_At(Past - 1);
        const std::ptrdiff_t Stride = Rows.Stride();
        const std::ptrdiff_t Step =
            X_Major ? Major_Step + Minor_Step * Stride : Major_Step * Stride + Minor_Step;
        QRgb* const Base = Rows[Start.y()] + Start.x();
        for (std::int64_t K = 0; K < Past - First; ++K) Base[K * Step] = Value;
        Changed(QRect(QPoint(std::min(Start.x(), End.x()), std::min(Start.y(), End.y())),
                      QPoint(std::max(Start.x(), End.x()), std::max(Start.y(), End.y()))));
        return;
    }
    int Left = std::numeric_limits<int>::max(), Top = Left, Right = -1, Bottom = -1;
    for (std::int64_t I = First; I < Past; ++I) {
        // Any other slope follows the nearest pixel of the true line.
        const std::int64_t Minor = Minor0 + std::llround(static_cast<double>(I) * static_cast<double>(Minor_Delta) /
                                                         static_cast<double>(N));
        if (Minor < 0 || Minor >= Minor_Size) continue;
        const int Major = static_cast<int>(Major0 + I * Major_Step);
        const int X = X_Major ? Major : static_cast<int>(Minor);
        const int Y = X_Major ? static_cast<int>(Minor) : Major;
        Rows[Y][X] = Value;
        Left = std::min(Left, X);
        Top = std::min(Top, Y);
        Right = std::max(Right, X);
        Bottom = std::max(Bottom, Y);
    }
    if (Right >= 0) Changed(QRect(QPoint(Left, Top), QPoint(Right, Bottom)));
}

void TCanvas::Changing(const QRect& Area) {
    const QRect On_Surface = Area & Bitmap_.rect();
    if (!On_Surface.isEmpty()) Changed(On_Surface);
}

void TCanvas::Changed(const QRect& Changed) {
    if (Owner_ == nullptr || Holds(Pending_, Changed)) return;
    Pending_ |= Changed;
    Owner_->update(Pending_);
}

QRgb TCanvas::Pixel(int X, int Y) const { return Bitmap_.valid(X, Y) ? Bitmap_.pixel(X, Y) : 0; }

// ---------------------------------------------------------------------------

TImage::TImage(QWidget* Parent, TBounds Bounds) : QWidget(Parent), Canvas_(this, Bounds.Width, Bounds.Height) {
    Fix_Bounds(this, Bounds);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::paintEvent(QPaintEvent* Event) {
    // One image pixel per logical pixel; a high-density screen enlarges each
    // to a block of device pixels, never blending neighbours.
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect Area = Event->rect();
    Painter.drawImage(Area, Canvas_.Bitmap(), Area);
    Canvas_.Painted();
}

void TImage::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    TMouseButton Button;
    if (!To_Mouse_Button(Event->button(), Button)) return;
    const QPoint At = Pixel_Position(Event);
    if (Button == mbLeft) Left_Pressed_Inside_ = rect().contains(At);
    const TMouse_Button_Handler Handler = OnMouseDown;
    if (Handler) Run_Handler([&] { Handler(Button, At.x(), At.y()); });
}

// Qt turns the second press of a double click into a double-click event; the
// editor sees it as one more press.
void TImage::mouseDoubleClickEvent(QMouseEvent* Event) { mousePressEvent(Event); }

void TImage::mouseMoveEvent(QMouseEvent* Event) {
    Event->accept();
    const QPoint At = Pixel_Position(Event);
    const TMouse_Move_Handler Handler = OnMouseMove;
    if (Handler) Run_Handler([&] { Handler(At.x(), At.y()); });
}

void TImage::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    TMouseButton Button;
    if (!To_Mouse_Button(Event->button(), Button)) return;
    const QPoint At = Pixel_Position(Event);
    bool Click = false;
    if (Button == mbLeft) {
        Click = Left_Pressed_Inside_ && rect().contains(At);
        Left_Pressed_Inside_ = false;
    }
    const TMouse_Button_Handler Up_Handler = OnMouseUp;
    const TNotify_Handler Click_Handler = Click ? OnClick : TNotify_Handler();
    if (!Up_Handler && !Click_Handler) return;
    Run_Handler([&] {
        if (Up_Handler) Up_Handler(Button, At.x(), At.y());
        if (Click_Handler) Click_Handler();
    });
}

// ---------------------------------------------------------------------------

TLabel::TLabel(QWidget* Parent, TBounds Bounds, const QString& Caption) : QLabel(Caption, Parent) {
    Fix_Bounds(this, Bounds);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setAutoFillBackground(false);
}

void TLabel::Set_Caption(const QString& Caption) {
    if (Caption != text()) setText(Caption);
}

// ---------------------------------------------------------------------------

TButton::TButton(QWidget* Parent, TBounds Bounds, const QString& Caption) : QPushButton(Caption, Parent) {
    Fix_Bounds(this, Bounds);
    setAutoDefault(false);
    setDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        const TNotify_Handler Handler = OnClick;
        Run_Handler(Handler);
    });
}

// ---------------------------------------------------------------------------

TEdit::TEdit(QWidget* Parent, TBounds Bounds, const QString& Text) : QLineEdit(Parent) {
    Fix_Bounds(this, Bounds);
    setAlignment(Qt::AlignCenter);
    setMaxLength(std::numeric_limits<int>::max());
    setText(Text);
    // textEdited comes from the user's changes only; the program's own writes
    // run OnChange themselves in Set_Text.
    connect(this, &QLineEdit::textEdited, this, [this] {
        const TNotify_Handler Handler = OnChange;
        Run_Handler(Handler);
    });
}

void TEdit::Set_Text(const QString& Text) {
    if (Text == text()) return;
    {
        const QSignalBlocker Blocker(this);
        setText(Text);
    }
    const TNotify_Handler Handler = OnChange;
    if (Handler) Handler();
}

// ---------------------------------------------------------------------------

TScrollBar::TScrollBar(QWidget* Parent, TBounds Bounds, int Min, int Max, int Position, int LargeChange)
    : QScrollBar(Qt::Horizontal, Parent) {
    Fix_Bounds(this, Bounds);
    setSingleStep(1);
    setPageStep(LargeChange);
    // A scroll bar is a tab stop like the other controls, so its keys work.
    setFocusPolicy(Qt::StrongFocus);
    Apply(Min, Max, Position);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (In_Program_Write_) return;
        const TNotify_Handler Handler = OnChange;
        Run_Handler(Handler);
    });
}

// Qt's scroll bars swap Left and Right (their controls are inverted so that Up
// scrolls up), which on a horizontal bar would move the thumb against the key.
void TScrollBar::keyPressEvent(QKeyEvent* Event) {
    const int Key = Event->key();
    if ((Key == Qt::Key_Left || Key == Qt::Key_Right) && Event->modifiers() == Qt::NoModifier) {
        const bool Toward_Max = (Key == Qt::Key_Right) != isRightToLeft();
        triggerAction(Toward_Max ? SliderSingleStepAdd : SliderSingleStepSub);
        Event->accept();
        return;
    }
    QScrollBar::keyPressEvent(Event);
}

void TScrollBar::Set_Min(int Min) { Apply(Min, maximum(), value()); }
void TScrollBar::Set_Max(int Max) { Apply(minimum(), Max, value()); }
void TScrollBar::Set_Position(int Position) { Apply(minimum(), maximum(), Position); }

// Qt would accept a Max below Min by moving the other bound, so the range is
// checked here first and a refused one leaves the bar untouched.
void TScrollBar::Apply(int Min, int Max, int Position) {
    if (Max < Min || Max < 0) throw EInvalidOperation("Propriété scrollbar hors limites");
    Position = std::clamp(Position, Min, Max);
    const int Old_Position = value();
    In_Program_Write_ = true;
    setRange(Min, Max);
    setValue(Position);
    In_Program_Write_ = false;
    if (value() != Old_Position) {
        const TNotify_Handler Handler = OnChange;
        if (Handler) Handler();
    }
}

// ---------------------------------------------------------------------------

TTimer::TTimer(QObject* Parent, int Interval, bool Enabled)
    : QObject(Parent), Enabled_(Enabled), Interval_(Interval) {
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

#pragma once
// The stand-in for the component library on Qt 6 Widgets: the controls the
// window is built of, with the behaviour the editor relies on.
//
// Every event a control reports runs its handler through Run_Handler, the one
// boundary at which an escaping error is caught and shown in the error box.
// A write made by the program (Set_Text, Set_Position, Set_Min, Set_Max) runs
// the change handler directly and synchronously when the value changes, so an
// error it raises travels back to the writer like any other.

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "platform/Colors.h"

using TNotify_Handler = std::function<void()>;

// Pointer buttons, numbered as Mouse_State stores them.
enum TMouseButton : std::uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };
using TMouse_Button_Handler = std::function<void(TMouseButton Button, int X, int Y)>;
using TMouse_Move_Handler = std::function<void(int X, int Y)>;

// Runs Handler (if any); an Exception (or any std::exception) escaping it is
// shown in the error box and goes no further.
void Run_Handler(const TNotify_Handler& Handler);

// The RGB shown for a colour value: plain colours as they are, the system
// colours clBackground as teal (0, 128, 128), clGrayText as (128, 128, 128),
// clBtnFace as the style's button face.
QRgb To_Rgb(TColor Color);

// Bounds in the parent's client area, in pixels.
struct TBounds {
    int Left, Top, Width, Height;
};

// The window. A fixed client area that cannot be resized, minimised or
// maximised, a small title bar with a close box only.
class TForm : public QWidget {
public:
    TForm(int Client_Width, int Client_Height, const QString& Caption);
    bool DoubleBuffered = false;  // Qt paints every widget double-buffered already
};

// A panel: no caption, a raised bevel one pixel wide, no keyboard focus.
// With Own_Background it fills itself with Color; otherwise it shows its
// parent's background. A left press and release over it is a click.
class TPanel : public QFrame {
public:
    TPanel(QWidget* Parent, TBounds Bounds, TColor Color = clBtnFace, bool Own_Background = false);
    TNotify_Handler OnClick;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    bool Pressed_ = false;
};

// A drawing surface that keeps its picture: a bitmap of the control's size on
// which Fill and Line set exact pixels. Only the changed rectangle is repainted.
// A new surface is black until the program draws on it.
class TCanvas {
public:
    TCanvas(QWidget* Owner, int Width, int Height);
    // Every pixel (x, y) with L <= x < R and T <= y < B, clipped to the surface.
    void Fill(int L, int T, int R, int B, TColor Color);
    // A line from (X0, Y0) to (X1, Y1) that includes its start and excludes its
    // end: n = max(|dx|, |dy|) pixels stepping by the signs of dx and dy.
    // Pixels off the surface are skipped. A line that is neither straight nor
    // at 45 degrees takes, at each of its n steps, the nearest pixel of the
    // true line.
    void Line(int X0, int Y0, int X1, int Y1, TColor Color);
    // The colour of pixel (X, Y); 0 for a position off the surface.
    QRgb Pixel(int X, int Y) const;
    const QImage& Bitmap() const { return Bitmap_; }
    // Announces that pixels of Area (clipped to the surface) are about to be
    // drawn: the owner is asked once to repaint all of it, so that a drawing
    // made of many pieces costs one request.
    void Changing(const QRect& Area);
    // Called by the owner when it paints: what changed before is on screen.
    void Painted() { Pending_ = QRect(); }

private:
    // Asks the owner to repaint Changed. What changed since the owner last
    // painted is kept as one bounding rectangle, and the owner is asked again
    // only when the new pixels lie outside it: a redraw of many cells then
    // gives the window system one growing rectangle, not a region of hundreds
    // of pieces, while a single change still repaints only its own rectangle.
    void Changed(const QRect& Changed);

    QWidget* Owner_;
    QImage Bitmap_;
    QRect Pending_;
};

// An image control: a TCanvas shown 1:1. It reports button presses (double
// clicks as a second press), every move with or without a button held, and
// releases; once a button went down over it, it keeps the pointer until the
// last button is released, and positions may then be negative or beyond its
// size. A left press and release over it is a click.
class TImage : public QWidget {
public:
    TImage(QWidget* Parent, TBounds Bounds);
    TCanvas& Canvas() { return Canvas_; }
    const TCanvas& Canvas() const { return Canvas_; }
    TMouse_Button_Handler OnMouseDown;
    TMouse_Move_Handler OnMouseMove;
    TMouse_Button_Handler OnMouseUp;
    TNotify_Handler OnClick;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    TCanvas Canvas_;
    bool Left_Pressed_Inside_ = false;
};

// A label of fixed size, its text centred at the top, on the parent's background.
class TLabel : public QLabel {
public:
    TLabel(QWidget* Parent, TBounds Bounds, const QString& Caption);
    QString Caption() const { return text(); }
    // Writing the same caption does nothing.
    void Set_Caption(const QString& Caption);
};

class TButton : public QPushButton {
public:
    TButton(QWidget* Parent, TBounds Bounds, const QString& Caption);
    TNotify_Handler OnClick;
};

// An edit field of fixed height, its text centred, any text accepted.
// Every change the user makes (key, paste, deletion) runs OnChange once.
class TEdit : public QLineEdit {
public:
    TEdit(QWidget* Parent, TBounds Bounds, const QString& Text);
    QString Text() const { return text(); }
    // The same text does nothing; a different one replaces the text and then
    // runs OnChange once, before Set_Text returns.
    void Set_Text(const QString& Text);
    TNotify_Handler OnChange;
};

// A horizontal scroll bar, SmallChange 1, PageSize 0.
// Set_Min, Set_Max and Set_Position follow one rule: a Max below Min (or below
// 0) is refused with EInvalidOperation "Propriété scrollbar hors limites" and
// nothing changes; otherwise the position is clamped into Min..Max and, when it
// moved, OnChange runs once before the setter returns. Every change of position
// that the user makes runs OnChange through Run_Handler. The Left and Right keys
// step toward Min and Max like the bar's arrows.
class TScrollBar : public QScrollBar {
public:
    TScrollBar(QWidget* Parent, TBounds Bounds, int Min, int Max, int Position, int LargeChange);
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    void Set_Min(int Min);
    void Set_Max(int Max);
    void Set_Position(int Position);
    TNotify_Handler OnChange;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Apply(int Min, int Max, int Position);
    bool In_Program_Write_ = false;
};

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

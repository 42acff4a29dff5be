#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

#include <cstddef>

#include "sysutils/Colors.h"

// A drawing surface that keeps its picture: a bitmap of the control's size on
// which Fill and Line set exact pixels. Only the changed rectangle is repainted.
// A new surface is black until the program draws on it.
class TCanvas {
public:
    TCanvas(QWidget* Owner, int Width, int Height);
    // Every pixel (x, y) with L <= x < R and T <= y < B, clipped to the surface.
    void Fill(int L, int T, int R, int B, TColor Color);
    // A line from (X0, Y0) to (X1, Y1) that includes its start and excludes its
    // end: with n = max(|dx|, |dy|), the n pixels (X0 + i * dx / n, Y0 + i * dy / n)
    // for i = 0 .. n - 1, each quotient truncated toward zero as every rounding
    // of the program is; a straight or 45-degree line thus steps by the signs
    // of dx and dy. Pixels off the surface are skipped.
    void Line(int X0, int Y0, int X1, int Y1, TColor Color);
    // A new picture of Width x Height pixels of the owner, all black, with
    // Scale x Scale pixels of the bitmap to each (the screen's pixels on a
    // screen of that density): every coordinate of the drawing operations is
    // then one of the bitmap's pixels.
    void Resize(int Width, int Height, int Scale = 1);
    int Scale() const { return Scale_; }
    // The colour of pixel (X, Y); 0 for a position off the surface.
    QRgb Pixel(int X, int Y) const;
    const QImage& Bitmap() const { return Bitmap_; }
    // The rows of the bitmap, its pixels reached with one detach.
    class TRows {
    public:
        explicit TRows(QImage& Image)
            : Bits_(reinterpret_cast<QRgb*>(Image.bits())),
              Stride_(static_cast<std::size_t>(Image.bytesPerLine()) / 4) {}
        // The pixels of row Y, 0 <= Y < the height.
        QRgb* operator[](int Y) const { return Bits_ + static_cast<std::size_t>(Y) * Stride_; }
        // Pixels from one row to the next.
        std::ptrdiff_t Stride() const { return static_cast<std::ptrdiff_t>(Stride_); }

    private:
        QRgb* Bits_;
        std::size_t Stride_;
    };
    // The rows, for a drawing that writes whole rows itself after announcing
    // its area with Changing. They stay valid while the drawing lasts: until
    // the bitmap is copied or drawn on by any other means.
    TRows Rows() { return TRows(Bitmap_); }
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
    int Scale_ = 1;
};

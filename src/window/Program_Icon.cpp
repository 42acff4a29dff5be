#include "window/Program_Icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The sizes rendered for the desktop entry (packaging/Packaging.cmake), each
// the name of a file.
constexpr std::array Sizes{CELLWRIGHT_ICON_SIZES};
constexpr int Largest_Kept = 64;

QString File_Of(int Size) { return QStringLiteral(":/icons/%1x%1/apps/" CELLWRIGHT_APP_ID ".png").arg(Size); }

// Each picture read once, when first asked for.
class TProgram_Icon_Engine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& Size, QIcon::Mode, QIcon::State) override {
        const int Side = std::max(Size.width(), Size.height());
        // The smallest picture that is as large as asked, else the largest.
        std::size_t Index = 0;
        while (Index + 1 < Sizes.size() && Sizes[Index] < Side) ++Index;
        // The pictures a title bar and a task bar take are kept; a larger one
        // is read again when asked for again (the window system takes it
        // once), so that it holds no memory after.
        QPixmap Read;
        QPixmap& Picture = Sizes[Index] <= Largest_Kept ? Pictures_[Index] : Read;
        if (Picture.isNull()) Picture.load(File_Of(Sizes[Index]));
        if (Picture.isNull() || Picture.size() == Size) return Picture;
        return Picture.scaled(Size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
        Painter->drawPixmap(Rect, pixmap(Rect.size(), Mode, State));
    }
    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override {
        const int Side = std::min({Size.width(), Size.height(), Sizes.back()});
        return {Side, Side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> Offered;
        for (const int Size : Sizes) Offered.append(QSize(Size, Size));
        return Offered;
    }
    QIconEngine* clone() const override { return new TProgram_Icon_Engine(*this); }
    QString key() const override { return QStringLiteral("TProgram_Icon_Engine"); }

private:
    std::array<QPixmap, Sizes.size()> Pictures_;
};

}  // namespace

QIcon Program_Icon() { return QIcon(new TProgram_Icon_Engine); }  // the icon owns its engine

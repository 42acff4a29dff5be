#include "window/views/Palette_View.h"

#include <algorithm>

#include "model/Cell_Values.h"
#include "model/Target_Colour_Names.h"
#include "window/views/Sprite_Editor_View.h"

namespace {

// A name of the model's tables in the interface's language.
QString Translated(std::string_view Name) { return QCoreApplication::translate("TForm1", std::string(Name).c_str()); }

// The box sizes of the transparent entry and the active colour, in the
// window's pixels.
constexpr int Transparent_Box = 25;
constexpr int Act_Color_Box = 32;

// Image's picture holds the screen's pixels: on a screen of another density
// it is made anew, all black (true then).
bool Fit_To_Screen(TImage& Image) {
    const int Scale = std::max(1, qRound(Image.devicePixelRatioF()));
    if (Image.Canvas().Scale() == Scale) return false;
    Image.Resize({Image.x(), Image.y(), Image.width(), Image.height()}, Scale);
    return true;
}

}  // namespace

TPalette_View::TPalette_View(TSprite_Document& Document, TView_Host& Host, TPalette_Controls Controls)
    : Document_(Document), View_(Host.View), Controls_(Controls) {
    for (int K = 0; K < 8; ++K) {
        // Owned by the palette column.
        TPanel* const Entry = new TPanel(Controls_.Column, {16, 25 + 25 * K, 13, 25}, clBackground, true);
        Entry->OnClick = [this, K] { Choose_Cell_Colour(8 + K); };
        Entry->hide();
        Upper_Colours_[static_cast<std::size_t>(K)] = Entry;
    }
    Follow_Document();
}

// The view is made after the window has connected its own handlers. Within a
// change of the whole set, its Set_Changed draws the palette's surfaces.
void TPalette_View::Follow_Document() {
    TSprite_Document* const D = &Document_;
    QObject::connect(D, &TSprite_Document::Set_Changed, this, [this] { Clear(); });
    QObject::connect(D, &TSprite_Document::Range_Changed, this, [this] {
        if (!Document_.Set_Changing()) Clear();
    });
    QObject::connect(D, &TSprite_Document::Target_Changed, this, [this] {
        Show_Target();
        if (!Document_.Set_Changing()) Fill_Act_Color();
    });
}

// The boxes are drawn at the screen's pixels: the X mark keeps its one-pixel
// inset and its one-pixel lines on a screen of a higher density.
void TPalette_View::Clear() {
    Fit_To_Screen(*Controls_.Transparent);
    Draw_Transparent_Entry();
    Fill_Act_Color();
}

void TPalette_View::Draw_Transparent_Entry() {
    TCanvas& Canvas = Controls_.Transparent->Canvas();
    const int Size = Transparent_Box * Canvas.Scale();
    Canvas.Fill(0, 0, Size, Size, clBackground);
    Draw_X_Mark(Canvas, 1, 1, Size - 1, Size - 1);
}

void TPalette_View::Fill_Act_Color() {
    if (Fit_To_Screen(*Controls_.Transparent)) Draw_Transparent_Entry();
    Fit_To_Screen(*Controls_.Act_Color);
    const TCell_Look& Look = Look_Of(Document_.Looks(), View_.Act_Color);
    TCanvas& Canvas = Controls_.Act_Color->Canvas();
    const int Size = Act_Color_Box * Canvas.Scale();
    Canvas.Fill(0, 0, Size, Size, Look.Transparent ? clBackground : Look.Colour);
    if (Look.Transparent) Draw_X_Mark(Canvas, 1, 1, Size, Size);
}

void TPalette_View::Choose_Palette_Color(int Number) {
    View_.Act_Color = Palette_Color(Number);
    Fill_Act_Color();
}

void TPalette_View::Choose_Cell_Colour(int Number) {
    View_.Act_Color = Cell_Of_Colour_Number(Number);
    Fill_Act_Color();
}

void TPalette_View::Choose_Transparent() {
    View_.Act_Color = clBackground;
    Fill_Act_Color();
    TCanvas& Canvas = Controls_.Act_Color->Canvas();
    const int Size = Act_Color_Box * Canvas.Scale();
    Canvas.Fill(0, 0, Size, Size, clBackground);
    Draw_X_Mark(Canvas, 1, 1, Size - 1, Size - 1);
}

void TPalette_View::Pick(TColor Value) {
    if (Value == clBackground) {
        Choose_Transparent();
        return;
    }
    View_.Act_Color = Value;
    Fill_Act_Color();
}

TPanel* TPalette_View::Colour_Panel(int Number) const {
    return Number < 8 ? Controls_.Colours[static_cast<std::size_t>(Number)]
                      : Upper_Colours_[static_cast<std::size_t>(Number - 8)];
}

void TPalette_View::Show_Target() {
    const TTarget_Setting& Setting = Document_.Target();
    const TCell_Looks& Looks = Document_.Looks();
    const bool Sixteen = Setting.Target != TTarget::Cmm1;
    for (int Number = 0; Number < 16; ++Number) {
        TPanel* const Entry = Colour_Panel(Number);
        const TCell_Look& Look = Looks[static_cast<std::size_t>(Number + 1)];
        if (Number < 8) Fix_Bounds(Entry, {3, 25 + 25 * Number, Sixteen ? 13 : 25, 25});
        Entry->setVisible(Number < 8 || Sixteen);
        // A colour the Transparent Colour hides keeps its colour in the
        // palette, marked, so that it is told apart from the transparent
        // entry and from the other colours.
        Entry->Set_Color(Look.Colour == clBackground ? clBackground : Look.Colour);
        Entry->Set_Marked(Look.Transparent);
        QString Tip = QStringLiteral("%1 \u2014 %2")
                          .arg(QChar(File_Char_Of_Index(Number + 1)))
                          .arg(Translated(Target_Colour_Name(Setting.Target, Number + 1)));
        if (Look.Transparent) Tip += tr(" (the Transparent Colour: shown transparent)");
        Entry->setToolTip(Tip);
    }
}

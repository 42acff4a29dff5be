#include "window/panels/Thumbnails.h"

#include <algorithm>

#include "model/Sprite_Operations.h"
#include "platform/System_Colors.h"

namespace {

QRgb Halved(QRgb Value) { return qRgb(qRed(Value) / 2, qGreen(Value) / 2, qBlue(Value) / 2); }

}  // namespace

TThumb_Scale Thumb_Scale_For(int Width, int Height, int Scale) {
    const int Cells = std::max(Width, Height);
    const int Shown = Cells <= 16 ? 16 : Cells <= 32 ? 32 : 64;  // cells a picture has room for
    const int Side = Thumb_Size * std::max(Scale, 1);
    if (Side >= Shown) return {Side / Shown, 1};
    return {1, Shown / Side};
}

void TThumbnails::Set_Scale(int Scale) {
    if (Scale == Screen_Scale_) return;
    Screen_Scale_ = Scale;
    Width_ = Height_ = 0;  // Follow_Size takes the picture's scale anew
}

TThumbnails::TThumbnails(const TSprite_Set& Set, const TCell_Looks& Looks) : Set_(Set) { Take_Target({}, Looks); }

void TThumbnails::Show_Target(const TTarget_Setting& Setting, const TCell_Looks& Looks) {
    if (Setting != Target_) Take_Target(Setting, Looks);
}

// A full conversion reads the shown cells of 255 sprites, of every value
// mixed at random: one table lookup and one comparison each.
void TThumbnails::Take_Target(const TTarget_Setting& Setting, const TCell_Looks& Looks) {
    Target_ = Setting;
    std::array<QRgb, Cell_Value_Count> Cell_Rgbs{};
    for (std::size_t Index = 0; Index < Looks.size(); ++Index)
        Cell_Rgbs[Index] = To_Rgb(Looks[Index].Transparent ? clBackground : Looks[Index].Colour);
    Space_Rgb_ = Cell_Rgbs[Transparent_Cell];
    // A slot no cell value owns holds a value of another key, which no cell matches.
    for (std::size_t Key = 0; Key < Key_Rgbs_.size(); ++Key) {
        const Cell_Values_Detail::TSlot& Slot = Cell_Values_Detail::Slots[Key];
        Key_Rgbs_[Key] = {Slot.Value, Slot.Index < 0 ? Space_Rgb_ : Cell_Rgbs[static_cast<std::size_t>(Slot.Index)]};
    }
    Forget_All();
}

void TThumbnails::Forget(std::int32_t N) {
    if (Is_Store_Sprite(N)) Ready_.reset(static_cast<std::size_t>(N));
}

void TThumbnails::Follow_Size() {
    const int Width = Square_Width(Set_);
    const int Height = Square_Height(Set_);
    if (Width == Width_ && Height == Height_) return;
    Width_ = Width;
    Height_ = Height;
    Scale_ = Thumb_Scale_For(Width, Height, Screen_Scale_);
    Forget_All();
}

const TThumb_Picture& TThumbnails::Picture(std::int32_t N) {
    Follow_Size();
    if (!Ready_[static_cast<std::size_t>(N)]) Convert(N);
    return *Pictures_[static_cast<std::size_t>(N)];
}

// The cells shown (every Step-th of the Width x Height in use) converted once
// each, read column by column as the sprite holds them; the rest of the
// picture is the background.
template <bool Dimmed>
void TThumbnails::Convert_Cells(TThumb_Picture& Picture, const TSprite& Cells) const {
    const int Step = Scale_.Step;
    const int Side = Picture.Side;
    const int P = Scale_.Pixels;
    const int Shown = Side / P;  // cells of the picture a side
    const int Columns = std::min(Shown, (Width_ + Step - 1) / Step);
    const int Rows = std::min(Shown, (Height_ + Step - 1) / Step);
    if (Columns < Shown || Rows < Shown) std::fill(Picture.Pixels.begin(), Picture.Pixels.end(), Panel_Background);
    const auto Cell_Rgb = [&](const auto& Column, int J) {
        const QRgb Value = Rgb_Of(Column[static_cast<std::size_t>(J * Step)]);
        return Dimmed ? Halved(Value) : Value;
    };
    for (int I = 0; I < Columns; ++I) {
        const auto& Column = Cells[static_cast<std::size_t>(I * Step)];
        if (P == 1) {
            QRgb* Pixel = Picture.data() + I;
            for (int J = 0; J < Rows; ++J, Pixel += Side) *Pixel = Cell_Rgb(Column, J);
        } else if (P == 2) {
            QRgb* Pixel = Picture.data() + 2 * I;
            for (int J = 0; J < Rows; ++J, Pixel += 2 * Side)
                Pixel[0] = Pixel[1] = Pixel[Side] = Pixel[Side + 1] = Cell_Rgb(Column, J);
        } else {
            QRgb* Pixel = Picture.data() + P * I;
            for (int J = 0; J < Rows; ++J, Pixel += P * Side) {
                const QRgb Value = Cell_Rgb(Column, J);
                for (int R = 0; R < P; ++R) std::fill_n(Pixel + R * Side, P, Value);
            }
        }
    }
}

void TThumbnails::Convert(std::int32_t N) {
    const auto Index = static_cast<std::size_t>(N);
    const int Side = Thumb_Size * Screen_Scale_;
    if (!Pictures_[Index]) Pictures_[Index] = std::make_unique<TThumb_Picture>();
    if (Pictures_[Index]->Side != Side || Pictures_[Index]->Pixels.empty()) {
        Pictures_[Index]->Side = Side;
        Pictures_[Index]->Pixels.assign(static_cast<std::size_t>(Side) * static_cast<std::size_t>(Side), 0);
    }
    const bool Empty = !Check_Sprite_Pixels(Set_, N);
    if (Empty)
        Convert_Cells<true>(*Pictures_[Index], Set_.Sprites[Index]);
    else
        Convert_Cells<false>(*Pictures_[Index], Set_.Sprites[Index]);
    Dimmed_[Index] = Empty;
    Ready_.set(Index);
}

QRect TThumbnails::Cell_Changed(std::int32_t N, int X, int Y) {
    if (!Is_Store_Sprite(N) || X < 0 || Y < 0 || X >= Sprite_Cells || Y >= Sprite_Cells) return {};
    Follow_Size();
    const auto Index = static_cast<std::size_t>(N);
    const QRect Whole_Picture(0, 0, Thumb_Size * Screen_Scale_, Thumb_Size * Screen_Scale_);
    if (!Ready_[Index]) return Whole_Picture;
    const TColor Value = Set_.Sprites[Index][static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
    const bool Was_Dimmed = Dimmed_[Index];
    // Only a sprite that turns empty or stops being so is converted whole.
    if (Was_Dimmed ? Value != clBackground : Value == clBackground && !Check_Sprite_Pixels(Set_, N)) {
        Convert(N);
        return Whole_Picture;
    }
    // A cell between the ones the picture shows leaves it as it is.
    if (Was_Dimmed || X >= Width_ || Y >= Height_ || X % Scale_.Step != 0 || Y % Scale_.Step != 0) return {};
    const int P = Scale_.Pixels;
    const QRect Pixels(X / Scale_.Step * P, Y / Scale_.Step * P, P, P);
    TThumb_Picture& Picture = *Pictures_[Index];
    for (int Row = Pixels.top(); Row <= Pixels.bottom(); ++Row)
        std::fill_n(Picture.data() + Row * Picture.Side + Pixels.left(), P, Rgb_Of(Value));
    return Pixels;
}

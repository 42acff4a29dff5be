// Renders sprite 1 of a sprite file as the program's desktop icon: one SVG made
// of a rect per run of same-coloured cells, and PNGs in the hicolor sizes asked
// for, each cell an integer number of pixels so the icon stays crisp.
//
//   cellwright_icon_render <sprite file> <icons folder> <icon name> <size>...
//
// writes <icons folder>/hicolor/scalable/apps/<icon name>.svg and, per size N,
// <icons folder>/hicolor/NxN/apps/<icon name>.png. A size that is not a
// multiple of the sprite's size gets the largest whole scale that fits,
// centred on a transparent canvas. Transparent cells stay transparent.

#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/Sprite_Operations.h"
#include "model/Variables.h"
#include "sysutils/SysUtils.h"
#include "spritefile/Sprite_File.h"

namespace {

constexpr int Icon_Sprite = 1;

// "#RRGGBB" of a plain colour in the 0x00BBGGRR form.
std::string Svg_Color(TColor Color) {
    char Text[8];
    std::snprintf(Text, sizeof Text, "#%02X%02X%02X", Color & 0xFFu, (Color >> 8) & 0xFFu, (Color >> 16) & 0xFFu);
    return Text;
}

QRgb Pixel_Color(TColor Color) {
    if (Color == clBackground) return qRgba(0, 0, 0, 0);
    return qRgb(static_cast<int>(Color & 0xFFu), static_cast<int>((Color >> 8) & 0xFFu),
                static_cast<int>((Color >> 16) & 0xFFu));
}

void Write_Svg(const TSprite& Cells, int Size, const std::filesystem::path& Path) {
    std::filesystem::create_directories(Path.parent_path());
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Size << "\" height=\"" << Size << "\" viewBox=\"0 0 "
        << Size << ' ' << Size << "\" shape-rendering=\"crispEdges\">\n";
    for (int Y = 0; Y < Size; ++Y) {
        int X = 0;
        while (X < Size) {
            const TColor Color = Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
            int Run = 1;
            while (X + Run < Size && Cells[static_cast<std::size_t>(X + Run)][static_cast<std::size_t>(Y)] == Color)
                ++Run;
            if (Color != clBackground)
                Out << "  <rect x=\"" << X << "\" y=\"" << Y << "\" width=\"" << Run << "\" height=\"1\" fill=\""
                    << Svg_Color(Color) << "\"/>\n";
            X += Run;
        }
    }
    Out << "</svg>\n";
    Out.close();
    if (!Out) throw EInOutError("Cannot write \"" + Path.string() + "\".");
}

void Write_Png(const TSprite& Cells, int Size, int Icon_Size, const std::filesystem::path& Path) {
    const int Scale = Icon_Size / Size;
    const int Margin = (Icon_Size - Scale * Size) / 2;
    QImage Image(Icon_Size, Icon_Size, QImage::Format_ARGB32);
    Image.fill(qRgba(0, 0, 0, 0));
    for (int X = 0; X < Size; ++X)
        for (int Y = 0; Y < Size; ++Y) {
            const QRgb Color = Pixel_Color(Cells[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]);
            for (int Dx = 0; Dx < Scale; ++Dx)
                for (int Dy = 0; Dy < Scale; ++Dy)
                    Image.setPixel(Margin + X * Scale + Dx, Margin + Y * Scale + Dy, Color);
        }
    std::filesystem::create_directories(Path.parent_path());
    if (!Image.save(QString::fromStdString(Path.string()), "PNG"))
        throw EInOutError("Cannot write \"" + Path.string() + "\".");
}

int Render(int Argc, char** Argv) {
    if (Argc < 4) {
        std::fprintf(stderr, "usage: %s <sprite file> <icons folder> <icon name> <size>...\n", Argv[0]);
        return 2;
    }
    const auto State = std::make_unique<TEditor_State>();
    State->File_Name = Argv[1];
    Read_Sprite_File(*State);
    const int Size = Square_Width(*State);
    if (Size < 1 || !Check_Sprite_Pixels(*State, Icon_Sprite))
        throw EInOutError("\"" + State->File_Name + "\" holds no icon in sprite 1.");
    const TSprite& Cells = State->Sprites[Icon_Sprite];

    const std::filesystem::path Hicolor = std::filesystem::path(Argv[2]) / "hicolor";
    const std::string Name = Argv[3];
    Write_Svg(Cells, Size, Hicolor / "scalable" / "apps" / (Name + ".svg"));
    for (int I = 4; I < Argc; ++I) {
        const int Icon_Size = StrToInt(Argv[I]);
        if (Icon_Size < Size) throw EConvertError("The icon size " + IntToStr(Icon_Size) + " is below the sprite's.");
        const std::string Folder = IntToStr(Icon_Size) + "x" + IntToStr(Icon_Size);
        Write_Png(Cells, Size, Icon_Size, Hicolor / Folder / "apps" / (Name + ".png"));
    }
    return 0;
}

}  // namespace

int main(int Argc, char** Argv) {
    try {
        return Render(Argc, Argv);
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "%s: %s\n", Argv[0], Error.what());
        return 1;
    }
}

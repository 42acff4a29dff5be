// The editing surface that grows, on the real window of the editor shown on
// the offscreen platform with its grid area made 1920 x 1080 pixels, and a set
// of 64 x 64 sprites of random cells of the nine values.
//
// Zoom: the redraw of the visible grid's cells and the preview
// (Redraw_Sprite, as Redraw_Act_Sprite calls it) at cells of 2, 5, 12, 20, 40
// and 64 pixels, the call alone, against a raw fill of the same pixels: each
// pixel of the cells the grid shows and of the preview written once, by Qt's
// own fill of images of the same size.
//
// Repaint: what a user waits for, from the event to the picture on the
// screen (the event loop has repainted): the window resized by 40 pixels each
// way and back at cells of 16 pixels, and the zoom stepped between 15 and 16
// pixels a cell, each at a grid of 1920 x 1080. The figure is the mean time of
// one repaint and the longest one of the run; a frame at 60 per second is 16.7 ms.
//
// CELLWRIGHT_BENCH_QUICK=1 changes nothing here but the run time given on the
// command line.

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <string>

#include "Bench_Support.h"
#include "Window_Bench_Start.h"
#include "model/Variables.h"
#include "platform/Application.h"
#include "window/Main.h"

namespace {

struct TSurface_Window {
    TEditor_State State;
    std::unique_ptr<TForm1> Form;
};
TSurface_Window* Window = nullptr;

// The grid area of 1920 x 1080 and the window around it.
constexpr int Grid_Width = 1920;
constexpr int Grid_Height = 1080;

void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// The window grows by the room the grid area needs beyond its default 320 x 320.
void Resize_Window(int Dw, int Dh) {
    TForm1& Form = *Window->Form;
    Form.resize(Form.width() - Form.Client()->width() + 608 + Dw, Form.height() - Form.Client()->height() + 464 + Dh);
    Settle();
}

void Redraw_At_Zoom(benchmark::State& Bench, int Cell_Pixels) {
    TForm1& Form = *Window->Form;
    Form.Editor_View().Set_Zoom(Cell_Pixels);
    Settle();
    for (auto _ : Bench) {
        const auto Start = std::chrono::steady_clock::now();
        Form.Editor_View().Redraw_Sprite();
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
        Settle();
    }
    Bench.counters["grid_px"] = Form.Img_Sprite->width() * Form.Img_Sprite->height();
}

// The pixels the redraw writes at Cell_Pixels, written as plainly as they can
// be, as bench_redraw's baseline writes them: each cell the grid shows, row by
// row of its pixels with std::fill_n (the cell's colour beside its grid
// line's pixel, where it has one), and each cell of the preview, from a table of the cells'
// colours made before the clock starts.
void Raw_Fill(benchmark::State& Bench, int Cell_Pixels) {
    TForm1& Form = *Window->Form;
    Form.Editor_View().Set_Zoom(Cell_Pixels);
    Settle();
    const int C = Cell_Pixels;
    const QSize Shown = Form.Img_Sprite->size().boundedTo(QSize(64, 64) * C);
    QImage Grid(Shown, QImage::Format_RGB32);
    QImage Mini(64, 64, QImage::Format_RGB32);
    std::array<std::array<QRgb, 64>, 64> Colours{};
    for (std::size_t X = 0; X < 64; ++X)
        for (std::size_t Y = 0; Y < 64; ++Y) {
            const TColor Cell = Window->State.Sprites[1][X][Y];
            Colours[X][Y] = Cell == clBackground
                                ? qRgb(0, 128, 128)
                                : qRgb(static_cast<int>(Cell & 0xFF), static_cast<int>(Cell >> 8 & 0xFF),
                                       static_cast<int>(Cell >> 16 & 0xFF));
        }
    const QRgb Gray = qRgb(128, 128, 128);
    auto* const Grid_Bits = reinterpret_cast<QRgb*>(Grid.bits());
    auto* const Mini_Bits = reinterpret_cast<QRgb*>(Mini.bits());
    const auto Grid_Stride = static_cast<std::size_t>(Grid.bytesPerLine() / 4);
    const auto Mini_Stride = static_cast<std::size_t>(Mini.bytesPerLine() / 4);
    const int Columns = (Shown.width() + C - 1) / C;
    const int Rows = (Shown.height() + C - 1) / C;
    // Cells too small for a grid line of their own are filled whole.
    const int Lined = C >= TSprite_Editor_View::Lined_Cell_Pixels ? 1 : 0;
    for (auto _ : Bench) {
        const auto Start = std::chrono::steady_clock::now();
        for (int X = 0; X < Columns; ++X)
            for (int Y = 0; Y < Rows; ++Y) {
                const QRgb Colour = Colours[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)];
                const int Width = std::min(C, Shown.width() - X * C) - Lined;
                for (int Row = Y * C + Lined; Row < std::min((Y + 1) * C, Shown.height()); ++Row) {
                    QRgb* const Line = Grid_Bits + static_cast<std::size_t>(Row) * Grid_Stride + X * C;
                    if (Lined != 0) Line[0] = Gray;
                    std::fill_n(Line + Lined, Width, Colour);
                }
            }
        for (std::size_t X = 0; X < 64; ++X)
            for (std::size_t Y = 0; Y < 64; ++Y) Mini_Bits[Y * Mini_Stride + X] = Colours[X][Y];
        benchmark::DoNotOptimize(Grid_Bits);
        benchmark::DoNotOptimize(Mini_Bits);
        benchmark::ClobberMemory();
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
    }
    Bench.counters["grid_px"] = Shown.width() * Shown.height();
}

// Times Step (given whether this is an odd iteration) with the repaint that
// follows it; the longest one goes into the counter max_ms.
template <typename Step_Function>
void Time_Repaint(benchmark::State& Bench, Step_Function Step) {
    double Longest = 0;
    bool Odd = false;
    for (auto _ : Bench) {
        Odd = !Odd;
        const auto Start = std::chrono::steady_clock::now();
        Step(Odd);
        Settle();
        const auto Stop = std::chrono::steady_clock::now();
        const double Seconds = std::chrono::duration<double>(Stop - Start).count();
        Longest = std::max(Longest, Seconds);
        Bench.SetIterationTime(Seconds);
    }
    Bench.counters["max_ms"] = Longest * 1e3;
}

void Resize_Repaint(benchmark::State& Bench) {
    Window->Form->Editor_View().Set_Zoom(16);
    Time_Repaint(
        Bench, [](bool Odd) { Resize_Window(Grid_Width - 320 - (Odd ? 40 : 0), Grid_Height - 320 - (Odd ? 40 : 0)); });
    Resize_Window(Grid_Width - 320, Grid_Height - 320);
}

void Zoom_Repaint(benchmark::State& Bench) {
    Time_Repaint(Bench, [](bool Odd) { Window->Form->Editor_View().Set_Zoom(Odd ? 15 : 16); });
}

void Summarise(std::ostream& Out, const TBench_Results& Results) {
    const auto Time = [&](const std::string& Name) {
        const auto Found = Results.find(Name);
        return Found == Results.end() ? 0.0 : Found->second.Seconds;
    };
    Out << "Redraw of the visible grid of a 64 x 64 sprite (1920 x 1080 grid) against a raw fill of the\n"
           "same pixels (same run)\n";
    Out << Format("%-36s %12s %12s %10s\n", "case", "time us", "raw fill us", "x raw fill");
    for (const int Zoom : {2, 5, 12, 20, 40, 64}) {
        const std::string Name = "Zoom/redraw_at_" + std::to_string(Zoom) + "_pixels";
        const double Raw = Time("Zoom/baseline_raw_fill_at_" + std::to_string(Zoom) + "_pixels");
        Out << Format("%-36s %12.2f %12.2f %10.2f\n", Name.c_str(), Time(Name) * 1e6, Raw * 1e6,
                      Ratio(Time(Name), Raw));
    }
    Out << "\nOne repaint of the 1920 x 1080 grid of a 64 x 64 sprite, event to screen: mean and longest\n";
    Out << Format("%-36s %12s %10s\n", "case", "mean ms", "max ms");
    for (const std::string Name : {"Repaint/resize_window", "Repaint/zoom_step"}) {
        const auto Found = Results.find(Name);
        Out << Format("%-36s %12.2f %10.2f\n", Name.c_str(), Time(Name) * 1e3,
                      Found == Results.end() ? 0.0 : Found->second.Counter("max_ms"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const TWindow_Bench_Start Start(argc, argv);
    if (!Start.Arguments_Known()) return 1;
    TApplication Application(argc, argv);

    TSurface_Window Surface_Window;
    Window = &Surface_Window;
    Surface_Window.Form = std::make_unique<TForm1>(Surface_Window.State);
    Surface_Window.Form->show();
    if (!QTest::qWaitForWindowExposed(Surface_Window.Form.get())) return 1;
    std::mt19937 Random(31);
    for (TSprite& Sprite : Surface_Window.State.Sprites)
        for (auto& Column : Sprite)
            for (TColor& Cell : Column) Cell = Palette[Random() % Palette.size()].Color;
    Surface_Window.State.Sprite_Width = Surface_Window.State.Sprite_Height = 64;
    Resize_Window(Grid_Width - 320, Grid_Height - 320);
    Surface_Window.Form->Redraw_Grid();
    Surface_Window.Form->Redraw_Act_Sprite();
    Settle();

    for (const int Zoom : {2, 5, 12, 20, 40, 64}) {
        benchmark::RegisterBenchmark(("Zoom/redraw_at_" + std::to_string(Zoom) + "_pixels").c_str(),
                                     [Zoom](benchmark::State& Bench) { Redraw_At_Zoom(Bench, Zoom); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Zoom/baseline_raw_fill_at_" + std::to_string(Zoom) + "_pixels").c_str(),
                                     [Zoom](benchmark::State& Bench) { Raw_Fill(Bench, Zoom); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("Repaint/resize_window", Resize_Repaint)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Repaint/zoom_step", Zoom_Repaint)->UseManualTime()->Unit(benchmark::kMillisecond);

    TSummary_Reporter Reporter(Summarise);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    Surface_Window.Form.reset();
    return 0;
}

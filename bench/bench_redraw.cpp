// Drawing the sprite views, on the real surfaces of a shown editor window.
//
// Redraw: Redraw_Act_Sprite of a sprite whose 256 cells are all transparent,
// the heaviest picture (every cell box, every mini box and every X mark),
// against a raw fill of the same pixels into images of the same format: 256
// boxes of 18 x 18 and 256 mini boxes of 2 x 2 written row by row, and the 36
// pixels of each X mark written one by one. The redraw is timed alone, its
// repaint processed outside the timed part, and once more with the repaint
// that follows it in the event loop, as every animation tick pays it. The raw
// fill is timed the same way as the call alone.
//
// Pointer: one move with the left button held that paints a cell, end to end:
// the move goes through the window system's path into the widget, the handler
// paints, and the event loop repaints. The baseline is the same move with no
// button held, which paints nothing. A filter on the application counts the
// paint events of every widget and the pixels they cover, so the report shows
// that a painted cell repaints only the cell on the grid and on the preview.
//
// Sprites panel, the range 1..255, every sprite holding random cells, against
// a raw fill of the same pixels into an image of the same size: the whole
// sheet black (QImage::fill), then 255 thumbnails of 32 x 32 pixels written
// from a table of the cells' colours made before the clock starts. Two cases:
// redraw_sheet, every picture converted anew from the store and written (what
// a load, Clear All, a change of target or showing the hidden panel costs),
// and repaint_sheet, the range moving by one sprite each time (0..254, then
// 1..255) with the kept pictures written into the new slots (what a range
// change costs). The painted-cell cases above count the panel's repainted
// pixels too (sheet px): a painted cell repaints its 2 x 2 pixels of its own
// thumbnail.
//
// CELLWRIGHT_BENCH_QUICK=1 changes nothing here but the run time given on the
// command line.

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "Bench_Support.h"
#include "Window_Bench_Start.h"
#include "model/Cell_Values.h"
#include "model/Variables.h"
#include "platform/Application.h"
#include "window/Main.h"

namespace {

// Counts paint events and the pixels their regions cover, per widget.
class TPaint_Counter : public QObject {
public:
    struct TCount {
        std::int64_t Events = 0;
        std::int64_t Pixels = 0;
    };
    std::map<const QObject*, TCount> Counts;

    void Reset() { Counts.clear(); }
    TCount Of(const QObject* Widget) const {
        const auto Found = Counts.find(Widget);
        return Found == Counts.end() ? TCount{} : Found->second;
    }
    TCount Total() const {
        TCount Sum;
        for (const auto& [Widget, Count] : Counts) {
            Sum.Events += Count.Events;
            Sum.Pixels += Count.Pixels;
        }
        return Sum;
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            TCount& Count = Counts[Watched];
            ++Count.Events;
            for (const QRect& Rect : static_cast<QPaintEvent*>(Event)->region())
                Count.Pixels += std::int64_t{Rect.width()} * Rect.height();
        }
        return false;
    }
};

struct TBench_Window {
    TEditor_State State;
    std::unique_ptr<TForm1> Form;
    TPaint_Counter Paints;
};
TBench_Window* Window = nullptr;

void Settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// Per-iteration paint figures of the loop just run, as counters.
void Report_Paints(benchmark::State& Bench) {
    const auto Per = [&](std::int64_t Value) {
        return benchmark::Counter(static_cast<double>(Value), benchmark::Counter::kAvgIterations);
    };
    const TPaint_Counter& Paints = Window->Paints;
    Bench.counters["paints"] = Per(Paints.Total().Events);
    Bench.counters["grid_px"] = Per(Paints.Of(Window->Form->Img_Sprite).Pixels);
    Bench.counters["mini_px"] = Per(Paints.Of(Window->Form->Img_Mini).Pixels);
    Bench.counters["sheet_px"] = Per(Paints.Of(Window->Form->Sprites_Panel().View()).Pixels);
    Bench.counters["other_px"] = Per(Paints.Total().Pixels - Paints.Of(Window->Form->Img_Sprite).Pixels -
                                     Paints.Of(Window->Form->Img_Mini).Pixels -
                                     Paints.Of(Window->Form->Sprites_Panel().View()).Pixels);
}

// The call alone, timed by hand so that the repaint after it stays out of
// the figure without the cost of pausing the benchmark's own clocks.
void Redraw_Only(benchmark::State& Bench) {
    TForm1& Form = *Window->Form;
    Settle();
    for (auto _ : Bench) {
        const auto Start = std::chrono::steady_clock::now();
        Form.Redraw_Act_Sprite();
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
        Settle();
    }
}

// The same with the Sprites panel hidden: what the panel's thumbnail of the
// actual sprite adds to every redraw.
void Redraw_Panel_Hidden(benchmark::State& Bench) {
    Window->Form->Sprites_Panel().Dock()->hide();
    Redraw_Only(Bench);
    Window->Form->Sprites_Panel().Dock()->show();
    Settle();
}

void Redraw_And_Repaint(benchmark::State& Bench) {
    TForm1& Form = *Window->Form;
    Settle();
    Window->Paints.Reset();
    for (auto _ : Bench) {
        Form.Redraw_Act_Sprite();
        QApplication::processEvents();
    }
    Report_Paints(Bench);
}

// The pixels Redraw_Act_Sprite writes for 256 transparent cells, written as
// plainly as they can be.
void Raw_Fill(benchmark::State& Bench) {
    QImage Grid(320, 320, QImage::Format_RGB32);
    QImage Mini(32, 32, QImage::Format_RGB32);
    Grid.fill(0);
    Mini.fill(0);
    const QRgb Teal = qRgb(0, 128, 128);
    const QRgb White = qRgb(255, 255, 255);
    auto* const Grid_Bits = reinterpret_cast<QRgb*>(Grid.bits());
    auto* const Mini_Bits = reinterpret_cast<QRgb*>(Mini.bits());
    const auto Grid_Stride = static_cast<std::size_t>(Grid.bytesPerLine() / 4);
    const auto Mini_Stride = static_cast<std::size_t>(Mini.bytesPerLine() / 4);
    for (auto _ : Bench) {
        const auto Start = std::chrono::steady_clock::now();
        for (std::size_t X = 0; X < 16; ++X)
            for (std::size_t Y = 0; Y < 16; ++Y) {
                const std::size_t L = X * 20 + 1, T = Y * 20 + 1;
                for (std::size_t Row = T; Row < T + 18; ++Row) std::fill_n(Grid_Bits + Row * Grid_Stride + L, 18, Teal);
                for (std::size_t Row = Y * 2; Row < Y * 2 + 2; ++Row)
                    std::fill_n(Mini_Bits + Row * Mini_Stride + X * 2, 2, Teal);
                for (std::size_t I = 0; I < 18; ++I) {
                    Grid_Bits[(T + I) * Grid_Stride + L + I] = White;
                    Grid_Bits[(T + I) * Grid_Stride + L + 18 - I] = White;
                }
            }
        benchmark::DoNotOptimize(Grid_Bits);
        benchmark::DoNotOptimize(Mini_Bits);
        benchmark::ClobberMemory();
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
    }
}

// The same pixels for a set of 64 x 64 transparent cells at 5 pixels a cell,
// where cells are flat: for each of the 4096 cells its 4 rows below its grid
// line, each the line's pixel and 4 pixels of the checked pattern; the
// preview at 1 pixel a cell in its 64 x 64 image.
void Raw_Fill_64(benchmark::State& Bench) {
    QImage Grid(320, 320, QImage::Format_RGB32);
    QImage Mini(64, 64, QImage::Format_RGB32);
    Grid.fill(0);
    Mini.fill(0);
    const QRgb Teal = qRgb(0, 128, 128);
    const QRgb Gray = qRgb(128, 128, 128);
    const QRgb Light = qRgb(191, 223, 223);
    auto* const Grid_Bits = reinterpret_cast<QRgb*>(Grid.bits());
    auto* const Mini_Bits = reinterpret_cast<QRgb*>(Mini.bits());
    const auto Grid_Stride = static_cast<std::size_t>(Grid.bytesPerLine() / 4);
    const auto Mini_Stride = static_cast<std::size_t>(Mini.bytesPerLine() / 4);
    for (auto _ : Bench) {
        const auto Start = std::chrono::steady_clock::now();
        for (std::size_t X = 0; X < 64; ++X)
            for (std::size_t Y = 0; Y < 64; ++Y) {
                const std::size_t L = X * 5, T = Y * 5 + 1;
                for (std::size_t Row = T; Row < T + 4; ++Row) {
                    QRgb* const Line = Grid_Bits + Row * Grid_Stride + L;
                    Line[0] = Gray;
                    for (std::size_t K = 1; K < 5; ++K) Line[K] = (L + K + Row) % 2 == 0 ? Teal : Light;
                }
                Mini_Bits[Y * Mini_Stride + X] = Teal;
            }
        benchmark::DoNotOptimize(Grid_Bits);
        benchmark::DoNotOptimize(Mini_Bits);
        benchmark::ClobberMemory();
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
    }
}

// The set becomes Size x Size cells, every cell transparent, and the views
// are fitted to it.
void Set_Size(int Size) {
    Window->State.Sprite_Width = Window->State.Sprite_Height = Size;
    Window->Form->Redraw_Grid();
    Settle();
}

void Redraw_Only_64(benchmark::State& Bench) {
    Set_Size(64);
    Redraw_Only(Bench);
    Set_Size(16);
}

// A point inside cell (Cx, Cy) of the grid, Offset pixels into it.
QPoint In_Cell(int Cx, int Cy, int Offset) { return {Cx * 20 + Offset, Cy * 20 + Offset}; }

// Moves with the left button held from a press in cell (5, 5), alternating
// between two colours and two points that Target gives for each half.
template <typename Target>
void Paint_Moves(benchmark::State& Bench, Target Point_For) {
    TForm1& Form = *Window->Form;
    QTest::mousePress(Form.Img_Sprite, Qt::LeftButton, {}, In_Cell(5, 5, 4));
    Settle();
    Window->Paints.Reset();
    bool Flip = false;
    for (auto _ : Bench) {
        Flip = !Flip;
        Window->State.Act_Color = Flip ? clRed : clBlue;
        QTest::mouseMove(Form.Img_Sprite, Point_For(Flip));
        QApplication::processEvents();
    }
    Report_Paints(Bench);
    QTest::mouseRelease(Form.Img_Sprite, Qt::LeftButton, {}, In_Cell(5, 5, 4));
    Settle();
}

// Each move paints the same cell in the other colour: only that cell's pixels
// change.
void Move_Paints_Cell(benchmark::State& Bench) {
    Paint_Moves(Bench, [](bool Flip) { return In_Cell(5, 5, Flip ? 12 : 4); });
}

// Each move goes to the neighbouring cell: it paints a cell and changes the
// column label.
void Move_Paints_Next_Cell(benchmark::State& Bench) {
    Paint_Moves(Bench, [](bool Flip) { return In_Cell(Flip ? 6 : 5, 5, 4); });
}

// The same moves within one cell with no button held: nothing is painted and
// the labels keep their text.
void Move_Paints_Nothing(benchmark::State& Bench) {
    TForm1& Form = *Window->Form;
    QTest::mouseMove(Form.Img_Sprite, In_Cell(5, 5, 4));
    Settle();
    Window->Paints.Reset();
    bool Flip = false;
    for (auto _ : Bench) {
        Flip = !Flip;
        QTest::mouseMove(Form.Img_Sprite, In_Cell(5, 5, Flip ? 12 : 4));
        QApplication::processEvents();
    }
    Report_Paints(Bench);
}

// Every sprite of the store gets random cells of the nine values, and the
// range becomes 1..255; Restore_Panel_Range gives back the start-up state.
void Fill_Store_At_Random() {
    std::mt19937 Random(13);
    for (TSprite& Sprite : Window->State.Sprites)
        for (auto& Column : Sprite)
            for (TColor& Cell : Column) Cell = Palette[Random() % Palette.size()].Color;
    Window->State.First_Sprite = 1;
    Window->State.Last_Sprite = Max_Sprite_Number;
}

// The store of random cells of all seventeen values, shown for the PicoMite.
void Fill_Store_Sixteen() {
    std::mt19937 Random(17);
    for (TSprite& Sprite : Window->State.Sprites)
        for (auto& Column : Sprite)
            for (TColor& Cell : Column) Cell = Cell_Values[Random() % Cell_Values.size()].Color;
    Window->State.First_Sprite = 1;
    Window->State.Last_Sprite = Max_Sprite_Number;
    Window->Form->Choose_Target(TTarget::Picomite);
}

void Restore_Panel_Range() {
    Window->Form->Choose_Target(TTarget::Cmm1);
    for (TSprite& Sprite : Window->State.Sprites)
        for (auto& Column : Sprite) Column.fill(clBackground);
    Window->State.First_Sprite = 1;
    Window->State.Last_Sprite = 30;
    Window->Form->Sprites_Panel().Redraw();
    Settle();
}

// Nothing to do between two calls.
void Nothing_Between() {}

// Times Draw on the panel over the store that Fill gives, its pictures made
// once first; Before_Each runs untimed before each call.
template <typename Between, typename Draw>
void Time_Panel(benchmark::State& Bench, void (*Fill)(), Between Before_Each, Draw Panel_Draw) {
    TSprites_Panel& Panel = Window->Form->Sprites_Panel();
    Fill();
    Panel.Redraw();
    Settle();
    for (auto _ : Bench) {
        Before_Each();
        const auto Start = std::chrono::steady_clock::now();
        Panel_Draw(Panel);
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
        Settle();
    }
    Bench.counters["slots"] = Panel.View()->Slot_Count();
    Restore_Panel_Range();
}

void Redraw_Panel_Full(benchmark::State& Bench) {
    Time_Panel(Bench, Fill_Store_At_Random, Nothing_Between, [](TSprites_Panel& Panel) { Panel.Redraw(); });
}

// The range moves by one sprite before each repaint: 0..254, then 1..255.
void Repaint_Panel_Moved(benchmark::State& Bench) {
    bool Moved = false;
    const auto Move_Range = [&] {
        Moved = !Moved;
        Window->State.First_Sprite = Moved ? 0 : 1;
        Window->State.Last_Sprite = Moved ? Max_Sprite_Number - 1 : Max_Sprite_Number;
    };
    Time_Panel(Bench, Fill_Store_At_Random, Move_Range, [](TSprites_Panel& Panel) { Panel.Repaint(); });
}

void Redraw_Panel_Full_64(benchmark::State& Bench) {
    Window->State.Sprite_Width = Window->State.Sprite_Height = 64;
    Redraw_Panel_Full(Bench);
    Set_Size(16);
}

void Repaint_Panel_Moved_64(benchmark::State& Bench) {
    Window->State.Sprite_Width = Window->State.Sprite_Height = 64;
    Repaint_Panel_Moved(Bench);
    Set_Size(16);
}

// The thumbnails of 64 x 64 sprites: each pixel of a 32 x 32 picture shows the
// top-left cell of its block of 2 x 2 cells.
void Panel_Raw_Fill_64(benchmark::State& Bench) {
    Fill_Store_At_Random();
    const int Count = Max_Sprite_Number;
    QImage Sheet(160, (Count + 3) / 4 * 54, QImage::Format_RGB32);
    std::vector<std::array<std::array<QRgb, 32>, 32>> Colours(static_cast<std::size_t>(Count));
    for (int N = 0; N < Count; ++N)
        for (std::size_t X = 0; X < 32; ++X)
            for (std::size_t Y = 0; Y < 32; ++Y) {
                const TColor Cell = Window->State.Sprites[static_cast<std::size_t>(N + 1)][2 * X][2 * Y];
                Colours[static_cast<std::size_t>(N)][Y][X] = Cell == clBackground
                                                                 ? qRgb(0, 128, 128)
                                                                 : qRgb(static_cast<int>(Cell & 0xFF),
                                                                        static_cast<int>(Cell >> 8 & 0xFF),
                                                                        static_cast<int>(Cell >> 16 & 0xFF));
            }
    auto* const Bits = reinterpret_cast<QRgb*>(Sheet.bits());
    const auto Stride = static_cast<std::size_t>(Sheet.bytesPerLine() / 4);
    for (auto _ : Bench) {
        const auto Start = std::chrono::steady_clock::now();
        Sheet.fill(qRgb(0, 0, 0));
        for (int N = 0; N < Count; ++N) {
            const std::size_t Left = static_cast<std::size_t>(N % 4 * 40 + 4);
            const std::size_t Top = static_cast<std::size_t>(N / 4 * 54 + 4);
            for (std::size_t Row = 0; Row < 32; ++Row)
                std::copy_n(Colours[static_cast<std::size_t>(N)][Row].data(), 32, Bits + (Top + Row) * Stride + Left);
        }
        benchmark::DoNotOptimize(Bits);
        benchmark::ClobberMemory();
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
    }
    Restore_Panel_Range();
}

// The actual sprite of all seventeen values on the PicoMite: marks, dots and
// colours, against the same raw fill of its pixels.
void Redraw_Sixteen(benchmark::State& Bench) {
    Fill_Store_Sixteen();
    Redraw_Only(Bench);
    Restore_Panel_Range();
    Window->Form->Redraw_Act_Sprite();
    Settle();
}

void Redraw_Panel_Sixteen(benchmark::State& Bench) {
    Time_Panel(Bench, Fill_Store_Sixteen, Nothing_Between, [](TSprites_Panel& Panel) { Panel.Redraw(); });
}

void Panel_Raw_Fill(benchmark::State& Bench) {
    Fill_Store_At_Random();
    const int Count = Max_Sprite_Number;
    QImage Sheet(160, (Count + 3) / 4 * 54, QImage::Format_RGB32);
    // The colour of each cell of each sprite, looked up before timing.
    std::vector<std::array<std::array<QRgb, 16>, 16>> Colours(static_cast<std::size_t>(Count));
    for (int N = 0; N < Count; ++N)
        for (std::size_t X = 0; X < 16; ++X)
            for (std::size_t Y = 0; Y < 16; ++Y) {
                const TColor Cell = Window->State.Sprites[static_cast<std::size_t>(N + 1)][X][Y];
                Colours[static_cast<std::size_t>(N)][Y][X] = Cell == clBackground
                                                                 ? qRgb(0, 128, 128)
                                                                 : qRgb(static_cast<int>(Cell & 0xFF),
                                                                        static_cast<int>(Cell >> 8 & 0xFF),
                                                                        static_cast<int>(Cell >> 16 & 0xFF));
            }
    auto* const Bits = reinterpret_cast<QRgb*>(Sheet.bits());
    const auto Stride = static_cast<std::size_t>(Sheet.bytesPerLine() / 4);
    for (auto _ : Bench) {
        const auto Start = std::chrono::steady_clock::now();
        // The background through Qt's own fill, the fastest way to blank a
        // large image here (its stores bypass the cache).
        Sheet.fill(qRgb(0, 0, 0));
        for (int N = 0; N < Count; ++N) {
            const std::size_t Left = static_cast<std::size_t>(N % 4 * 40 + 4);
            const std::size_t Top = static_cast<std::size_t>(N / 4 * 54 + 4);
            for (std::size_t Row = 0; Row < 32; ++Row) {
                QRgb* const Line = Bits + (Top + Row) * Stride + Left;
                const auto& Cells = Colours[static_cast<std::size_t>(N)][Row / 2];
                for (std::size_t X = 0; X < 16; ++X) Line[2 * X] = Line[2 * X + 1] = Cells[X];
            }
        }
        benchmark::DoNotOptimize(Bits);
        benchmark::ClobberMemory();
        const auto Stop = std::chrono::steady_clock::now();
        Bench.SetIterationTime(std::chrono::duration<double>(Stop - Start).count());
    }
    Restore_Panel_Range();
}

void Summarise(std::ostream& Out, const TBench_Results& Results) {
    const auto Time = [&](const std::string& Name) {
        const auto Found = Results.find(Name);
        return Found == Results.end() ? 0.0 : Found->second.Seconds;
    };
    const auto Counter = [&](const std::string& Name, const std::string& Key) {
        const auto Found = Results.find(Name);
        return Found == Results.end() ? 0.0 : Found->second.Counter(Key);
    };
    const double Raw = Time("Redraw/baseline_raw_fill");
    Out << "Redraw_Act_Sprite (256 transparent cells) against a raw fill of the same pixels (same run)\n";
    Out << Format("%-36s %12s %10s\n", "case", "time us", "x raw fill");
    for (const std::string Name :
         {"Redraw/redraw_act_sprite", "Redraw/redraw_act_sprite_panel_hidden", "Redraw/redraw_and_repaint",
          "Redraw/redraw_sixteen_colours_picomite", "Redraw/baseline_raw_fill"})
        Out << Format("%-36s %12.2f %10.2f\n", Name.c_str(), Time(Name) * 1e6, Ratio(Time(Name), Raw));

    const double Idle = Time("Pointer/baseline_move_paints_nothing");
    Out << "\nOne pointer move through the window system, repaint included, against a move that\n"
           "paints nothing (same run); paint events and repainted pixels per move\n";
    Out << Format("%-36s %9s %8s %7s %8s %8s %8s %8s\n", "case", "time us", "x idle", "paints", "grid px", "mini px",
                  "sheet px", "other px");
    for (const std::string Name :
         {"Pointer/move_paints_cell", "Pointer/move_paints_next_cell", "Pointer/baseline_move_paints_nothing"})
        Out << Format("%-36s %9.2f %8.2f %7.2f %8.0f %8.0f %8.0f %8.0f\n", Name.c_str(), Time(Name) * 1e6,
                      Ratio(Time(Name), Idle), Counter(Name, "paints"), Counter(Name, "grid_px"),
                      Counter(Name, "mini_px"), Counter(Name, "sheet_px"), Counter(Name, "other_px"));
    Out << Format(
        "(a painted cell changes %d pixels of the grid, %d of the preview and %d of its thumbnail,\n"
        " whose whole is %d)\n",
        18 * 18, 2 * 2, 2 * 2, 32 * 32);
    const double Redraw_Paints = Counter("Redraw/redraw_and_repaint", "grid_px");
    Out << Format("Redraw_Act_Sprite repaints %.0f pixels of the grid per call\n", Redraw_Paints);

    const double Sheet_Raw = Time("Sheet/baseline_raw_fill");
    Out << "\nSprites panel (255 sprites of random cells): Redraw, every picture converted, and Repaint\n"
           "of the kept pictures after a range change, against a raw fill of the same pixels (same run)\n";
    Out << Format("%-36s %12s %10s\n", "case", "time us", "x raw fill");
    for (const std::string Name : {"Sheet/redraw_sheet", "Sheet/redraw_sheet_sixteen_colours_picomite",
                                   "Sheet/repaint_sheet", "Sheet/baseline_raw_fill"})
        Out << Format("%-36s %12.2f %10.2f\n", Name.c_str(), Time(Name) * 1e6, Ratio(Time(Name), Sheet_Raw));

    const double Raw_64 = Time("Redraw64/baseline_raw_fill");
    Out << "\nRedraw_Act_Sprite of 64 x 64 transparent cells against a raw fill of the same pixels (same run)\n";
    for (const std::string Name : {"Redraw64/redraw_act_sprite", "Redraw64/baseline_raw_fill"})
        Out << Format("%-36s %12.2f %10.2f\n", Name.c_str(), Time(Name) * 1e6, Ratio(Time(Name), Raw_64));
    const double Sheet_Raw_64 = Time("Sheet64/baseline_raw_fill");
    Out << "\nSprites panel, 255 sprites of 64 x 64 random cells, against a raw fill of the same pixels\n";
    for (const std::string Name : {"Sheet64/redraw_sheet", "Sheet64/repaint_sheet", "Sheet64/baseline_raw_fill"})
        Out << Format("%-36s %12.2f %10.2f\n", Name.c_str(), Time(Name) * 1e6, Ratio(Time(Name), Sheet_Raw_64));
}

}  // namespace

int main(int argc, char** argv) {
    const TWindow_Bench_Start Start(argc, argv);
    if (!Start.Arguments_Known()) return 1;
    TApplication Application(argc, argv);

    TBench_Window Bench_Window;
    Window = &Bench_Window;
    Bench_Window.Form = std::make_unique<TForm1>(Bench_Window.State);
    Bench_Window.Form->show();
    if (!QTest::qWaitForWindowExposed(Bench_Window.Form.get())) return 1;
    qApp->installEventFilter(&Bench_Window.Paints);
    // Park the pointer away from the grid, so that the first move is a real one.
    QTest::mouseMove(Bench_Window.Form.get(), QPoint(Bench_Window.Form->width() - 2, Bench_Window.Form->height() - 2));
    Settle();

    benchmark::RegisterBenchmark("Redraw/redraw_act_sprite", Redraw_Only)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Redraw/redraw_act_sprite_panel_hidden", Redraw_Panel_Hidden)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Redraw/redraw_and_repaint", Redraw_And_Repaint)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Redraw/redraw_sixteen_colours_picomite", Redraw_Sixteen)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Redraw/baseline_raw_fill", Raw_Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Pointer/move_paints_cell", Move_Paints_Cell)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Pointer/move_paints_next_cell", Move_Paints_Next_Cell)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Pointer/baseline_move_paints_nothing", Move_Paints_Nothing)
        ->UseRealTime()
        ->Unit(benchmark::kMicrosecond);

    benchmark::RegisterBenchmark("Sheet/redraw_sheet", Redraw_Panel_Full)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Sheet/redraw_sheet_sixteen_colours_picomite", Redraw_Panel_Sixteen)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Sheet/repaint_sheet", Repaint_Panel_Moved)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Sheet/baseline_raw_fill", Panel_Raw_Fill)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

    benchmark::RegisterBenchmark("Redraw64/redraw_act_sprite", Redraw_Only_64)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Redraw64/baseline_raw_fill", Raw_Fill_64)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Sheet64/redraw_sheet", Redraw_Panel_Full_64)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Sheet64/repaint_sheet", Repaint_Panel_Moved_64)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Sheet64/baseline_raw_fill", Panel_Raw_Fill_64)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);

    TSummary_Reporter Reporter(Summarise);
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    qApp->removeEventFilter(&Bench_Window.Paints);
    Bench_Window.Form.reset();
    Window = nullptr;
    return Reporter.Failed() ? 1 : 0;
}

// File -> Export and File -> Import: the set written as the command-line tool
// writes it (PNG and BMP sheets with their table, BLIT MEMORY data, the BASIC
// listing) and sheets read into the set from a sprite on. Each asks the
// command's options in a dialog of its own, then for the file; the bytes come
// from the export layer the tool calls with the same options.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "export/Basic_Text.h"
#include "export/Blit_Export.h"
#include "export/Bmp_Sheet.h"
#include "export/Export_File.h"
#include "export/Sheet_Bytes.h"
#include "export/Sheet_Table.h"
#include "platform/Information_Box.h"
#include "sheet/Sheet_Image.h"
#include "sheet/Sprite_Sheet.h"
#include "spritefile/Sprite_File.h"
#include "sysutils/SysUtils.h"
#include "window/Export_Dialog.h"
#include "window/Main.h"

namespace {

// The values the target choice stores, one for each entry of All_Targets. Target_Texts walks the
// same list, so the value and the text at one index belong to the same machine; filter or sort one
// and the other must follow. A chosen value comes back through Target_Named in Export_Target and
// goes to the tool as --target.
QStringList Target_Values() {
    QStringList Values;
    // fromUtf8 gets a bare pointer and reads to a terminating zero, so the target names must be
    // zero-terminated.
    for (const TTarget Target : All_Targets) Values << QString::fromUtf8(Target_Name(Target).data());
    return Values;
}

// The context is given as TForm1 because a free function has no tr() of its own; the texts are
// then looked up where the window's other texts are.
QStringList Target_Texts() {
    QStringList Texts;
    for (const TTarget Target : All_Targets)
        Texts << QCoreApplication::translate("TForm1", std::string(Target_Display_Name(Target)).c_str());
    return Texts;
}

// The tool that writes the BASIC listing: CELLWRIGHT_TOOL when set, else the
// one beside the editor (installed, or in the build's folder), else on PATH.
QString Tool_Program() {
    // The variable's value is taken as it stands, with no test that it can be run. A wrong path
    // shows itself when Export_Basic_Click starts the tool.
    const QString Given = qEnvironmentVariable("CELLWRIGHT_TOOL");
    if (!Given.isEmpty()) return Given;
    const QDir Here(QCoreApplication::applicationDirPath());
    for (const QString& Candidate : {Here.filePath("cellwright-tool"), Here.filePath("cli/cellwright-tool")})
        if (QFileInfo(Candidate).isExecutable()) return Candidate;
    // An empty string when PATH has no such program. The process then fails to start, and
    // Export_Basic_Click reports it with its "did not run" message.
    return QStandardPaths::findExecutable(QStringLiteral("cellwright-tool"));
}

}  // namespace

// Menu_File and Menu_Recent must exist before this runs, since the two submenus are placed
// relative to Menu_Recent.
void TForm1::Create_Export_Menus() {
    Menu_Export = new QMenu(tr("&Export"), this);  // owned by the window
    Menu_Import = new QMenu(tr("&Import"), this);  // owned by the window
    Act_Export_Png = Add_Action(Menu_Export, tr("&PNG Sheet\u2026"), [this] { Export_Png_Click(); });
    Act_Export_Png->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Act_Export_Bmp = Add_Action(Menu_Export, tr("&BMP Sheet\u2026"), [this] { Export_Bmp_Click(); });
    Act_Export_Bmp->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    Act_Export_Blit = Add_Action(Menu_Export, tr("BLIT &MEMORY Data\u2026"), [this] { Export_Blit_Click(); });
    Act_Export_Blit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    Act_Export_Basic = Add_Action(Menu_Export, tr("BASIC &Listing\u2026"), [this] { Export_Basic_Click(); });
    Act_Export_Basic->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
    Act_Import_Sheet = Add_Action(Menu_Import, tr("&PNG or BMP Sheet\u2026"), [this] { Import_Sheet_Click(); });
    Act_Import_Sheet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    // Both inserts go directly before Recent Files, so the later one lands between: Import,
    // Export, Recent Files.
    Menu_File->insertMenu(Menu_Recent->menuAction(), Menu_Import);
    Menu_File->insertMenu(Menu_Recent->menuAction(), Menu_Export);
}

// The start of all four export dialogs: the sprite range and the target. The caller adds its own
// options after these and then calls Ask. The caller owns the dialog through the pointer, although
// the window is given as its parent, so it goes when the click handler returns.
std::unique_ptr<TExport_Dialog> TForm1::Export_Dialog(const QString& Title, const QString& Group) {
    auto Dialog = std::make_unique<TExport_Dialog>(this, Title, Group);
    Dialog->setObjectName(Group);
    Dialog->Add_Range(tr("Sprites:"), State.First_Sprite, State.Last_Sprite);
    // The choice starts at the document's target, so a set is exported for its own machine unless
    // the user picks another one.
    Dialog->Add_Choice(QStringLiteral("target"), tr("Target:"), Target_Values(), Target_Texts(),
                       QString::fromUtf8(Target_Name(Document_->Target().Target).data()), false);
    return Dialog;
}

// Asks where to write and returns the name, or nullopt when the user cancels. Nothing is written
// here; the callers do that.
std::optional<QString> TForm1::Ask_Export_File(const QString& Title, const QString& Filter, const QString& Extension) {
    TFile_Dialog Dialog(TDialog_Kind::Save);
    // Must come before the lines below: it fills in the filters, extension and name for sprite
    // files, which are then replaced. What stays of it is the starting folder.
    Prepare_File_Dialog(Dialog);
    Dialog.Title = Title;
    Dialog.Filters = QStringList{Filter, tr("All files (*)")};
    Dialog.DefaultExt = Extension;
    const QString Current = Document_->File();
    // Proposes the set's own name with the new extension. completeBaseName drops the last suffix
    // alone, so "hero.v2.spr" exported as PNG becomes "hero.v2.png". A set without a file proposes
    // no name.
    Dialog.FileName = Current.isEmpty() ? QString() : QFileInfo(Current).completeBaseName() + "." + Extension;
    if (!Dialog.Execute(this)) return std::nullopt;
    return Dialog.FileName;
}

// Reads the options back by the keys Add_Sheet_Options gave them, so it is for dialogs that went
// through that method, the PNG and BMP ones. A key renamed there has to be renamed here too.
TSheet_Layout TForm1::Export_Layout(const TExport_Dialog& Dialog) const {
    TSheet_Layout Layout;
    Layout.First = Dialog.First();
    Layout.Last = Dialog.Last();
    Layout.Columns = Dialog.Number(QStringLiteral("columns"));
    Layout.Scale = Dialog.Number(QStringLiteral("scale"));
    Layout.Grid = Dialog.Checked(QStringLiteral("grid"));
    Layout.Target = Export_Target(Dialog);
    return Layout;
}

// The machine comes from the dialog, the transparent colour from the document, since the dialog
// has no field for it. A name Target_Named does not know falls back to Default_Target.
TTarget_Setting TForm1::Export_Target(const TExport_Dialog& Dialog) const {
    return {Target_Named(Dialog.Choice(QStringLiteral("target")).toStdString()).value_or(Default_Target),
            Document_->Target().Transparent_Colour};
}

// The options both sheet formats share. The keys are the contract with Export_Layout; the defaults
// are one pixel per cell, sixteen sprites in a row and no gap.
void TForm1::Add_Sheet_Options(TExport_Dialog& Dialog) {
    Dialog.Add_Number(QStringLiteral("scale"), tr("Pixels per cell:"), 1, 64, 1);
    Dialog.Add_Number(QStringLiteral("columns"), tr("Sprites per row:"), 1, Max_Sprite_Number, 16);
    Dialog.Add_Check(QStringLiteral("grid"), tr("A gap of one cell between sprites"), false);
}

// Puts all warnings in one box, a line for each, and shows no box for an empty list. The callers
// do this last, when the files are already written, so a warning does not hold up the export.
void TForm1::Show_Export_Warnings(const QString& Caption, const QStringList& Warnings) {
    if (!Warnings.isEmpty()) Show_Information_Box(this, Caption, Warnings.join('\n'));
}

// The sheet is made before the file is asked for, so an exception while making it comes before the
// user has chosen a name. Cancelling either dialog writes nothing.
void TForm1::Export_Png_Click() {
    const auto Dialog = Export_Dialog(tr("Export PNG Sheet"), QStringLiteral("Export_Png"));
    Add_Sheet_Options(*Dialog);
    if (!Dialog->Ask()) return;
    const TSheet_Layout Layout = Export_Layout(*Dialog);
    const QByteArray Bytes = Png_Sheet_Bytes(State, Layout);
    const auto Path = Ask_Export_File(tr("Export a PNG Sheet"), tr("PNG images (*.png)"), QStringLiteral("png"));
    if (Path) Write_Export_File(*Path, Bytes);
}

void TForm1::Export_Bmp_Click() {
    const auto Dialog = Export_Dialog(tr("Export BMP Sheet"), QStringLiteral("Export_Bmp"));
    // The values are the numbers themselves as text, because the handler turns the choice into the
    // encoder's depth with toInt. The texts must stay in the same order as the values.
    Dialog->Add_Choice(QStringLiteral("depth"), tr("Bits per pixel:"), {"24", "4"},
                       {tr("24 (the target's colours)"), tr("4 (the target's sixteen colours as its palette)")},
                       QStringLiteral("24"));
    Add_Sheet_Options(*Dialog);
    Dialog->Add_Check(QStringLiteral("table"), tr("Also the table of where each sprite lies (.bas)"), false);
    if (!Dialog->Ask()) return;
    const TSheet_Layout Layout = Export_Layout(*Dialog);
    // The encoder returns more than the bytes: Sheet_Table needs this same result to describe the
    // sheet, and the warnings are shown at the end.
    const TBmp_Sheet Sheet = Encode_Bmp_Sheet(State, Layout, Dialog->Choice(QStringLiteral("depth")).toInt());
    const auto Path = Ask_Export_File(tr("Export a BMP Sheet"), tr("BMP images (*.bmp)"), QStringLiteral("bmp"));
    if (!Path) return;
    Write_Export_File(*Path, Sheet.Bytes);
    // The table is made from the same State, Layout and Sheet as the image, so the two files
    // agree. It goes to the companion path of the chosen name, with no second file dialog.
    if (Dialog->Checked(QStringLiteral("table")))
        Write_Export_File(Companion_Path(*Path, QStringLiteral("bas")),
                          Sheet_Table(State, Layout, Sheet, Name_Of_File(Set_File_Name()), Set_File_Name()));
    Show_Export_Warnings(tr("Export BMP Sheet"), Sheet.Warnings);
}

// Turns the dialog's choices into TBlit_Options and writes one file, or two for the binary form.
// The output is made before the file is asked for, as with the sheets.
void TForm1::Export_Blit_Click() {
    const auto Dialog = Export_Dialog(tr("Export BLIT MEMORY Data"), QStringLiteral("Export_Blit"));
    Dialog->Add_Choice(QStringLiteral("form"), tr("Form:"), {"csub", "array", "binary"},
                       {tr("CSUB, one for each sprite"), tr("An integer array filled from DATA"),
                        tr("Binary blocks, with an index (.bas)")},
                       QStringLiteral("csub"));
    Dialog->Add_Choice(QStringLiteral("compress"), tr("Compression:"), {"auto", "yes", "no"},
                       {tr("The smaller form of each sprite"), tr("Compressed"), tr("Not compressed")},
                       QStringLiteral("auto"));
    Dialog->Add_Text(QStringLiteral("name"), tr("Name:"), Name_Of_File(Set_File_Name()));
    Dialog->Add_Check(QStringLiteral("nearest"), tr("Take a colour without an RGB121 code to the nearest"), false);
    if (!Dialog->Ask()) return;
    TBlit_Options Options;
    const QString Form = Dialog->Choice(QStringLiteral("form"));
    // Any value other than "array" and "binary" gives the CSUB form, so a new form added to the
    // dialog needs a branch here, or it is exported as CSUB without notice.
    Options.Form = Form == "array" ? TBlit_Form::Array : Form == "binary" ? TBlit_Form::Binary : TBlit_Form::Csub;
    const QString Compress = Dialog->Choice(QStringLiteral("compress"));
    // The same pattern: "yes" and "no" are tested, and the rest, "auto" among them, becomes Auto.
    Options.Compression = Compress == "yes"  ? TBlit_Compression::Compressed
                          : Compress == "no" ? TBlit_Compression::Plain
                                             : TBlit_Compression::Auto;
    // Filled by position: first sprite, last sprite, target, nearest. The order has to match the
    // members of Codes.
    Options.Codes = {Dialog->First(), Dialog->Last(), Export_Target(*Dialog),
                     Dialog->Checked(QStringLiteral("nearest"))};
    Options.Name = Dialog->Text(QStringLiteral("name"));
    Options.Source = Set_File_Name();
    const TBlit_Output Output = Export_Blit(State, Options);
    // Decides three things together: the file filter, the extension, and whether the index is
    // written as a second file.
    const bool Binary = Options.Form == TBlit_Form::Binary;
    const auto Path = Ask_Export_File(tr("Export BLIT MEMORY Data"),
                                      Binary ? tr("Binary files (*.bin)") : tr("BASIC programs (*.bas)"),
                                      Binary ? QStringLiteral("bin") : QStringLiteral("bas"));
    if (!Path) return;
    Write_Export_File(*Path, Output.Bytes);
    // The binary blocks go to the .bin file, and their index to a .bas file at its companion path.
    // The other forms are complete in Output.Bytes.
    if (Binary) Write_Export_File(Companion_Path(*Path, QStringLiteral("bas")), Output.Index);
    Show_Export_Warnings(tr("Export BLIT MEMORY Data"), Output.Warnings);
}

// Unlike the other exports, this one asks for the file before doing the work, because the tool
// writes to that path itself. The window's part is a temporary sprite file, the arguments, and
// turning a failure into an exception.
void TForm1::Export_Basic_Click() {
    const auto Dialog = Export_Dialog(tr("Export BASIC Listing"), QStringLiteral("Export_Basic"));
    Dialog->Add_Choice(QStringLiteral("form"), tr("Form:"), {"file", "array"},
                       {tr("Written to a file and loaded with SPRITE LOAD"), tr("Loaded with SPRITE LOADARRAY")},
                       QStringLiteral("file"));
    // At most eight characters are kept, so "longsprites.spr" proposes "longspri.spr". The base is
    // empty for a file named just ".spr", and then "sprites" stands in.
    const QString Base = QFileInfo(Set_File_Name()).completeBaseName().left(8);
    Dialog->Add_Text(QStringLiteral("name"), tr("File on the machine:"), (Base.isEmpty() ? "sprites" : Base) + ".spr");
    if (!Dialog->Ask()) return;
    const auto Path = Ask_Export_File(tr("Export a BASIC Listing"), tr("BASIC programs (*.bas)"),
                                      QStringLiteral("bas"));
    if (!Path) return;
    // The listing is the tool's to-basic: the set goes to it as a sprite file
    // of the same name, sprites 1 to the last one exported.
    const QTemporaryDir Folder;
    // The folder and the file in it are removed when Folder goes out of scope, also when an
    // exception is thrown. Tool is declared later and so destroyed first, which ends a process
    // still running before its input disappears.
    if (!Folder.isValid()) throw EInOutError("cannot make a temporary folder for the listing");
    const QString File_Name = QFileInfo(Set_File_Name()).fileName();
    // A copy, so that the range and file name set below do not touch the window's set. It is taken
    // from State, so edits not yet saved are in the listing too.
    TEditor_State Copy = State;
    // Starting at 1 keeps the sprite numbers as the window shows them. To export 5 to 8, the file
    // holds 1 to 8 and the tool is told "5-8".
    Copy.First_Sprite = 1;
    Copy.Last_Sprite = Dialog->Last();
    // The write that follows is the free Save_File; its leading :: is needed because TForm1 has a
    // member of the same name, which would be found first.
    Copy.File_Name = Folder.filePath(File_Name.isEmpty() ? QStringLiteral("sprites.spr") : File_Name).toStdString();
    ::Save_File(Copy, Document_->Target());
    QProcess Tool;
    Tool.setProgram(Tool_Program());
    // The arguments go as a list, with no shell between, so a path with spaces stays one argument
    // and needs no quotes.
    Tool.setArguments({"to-basic", QString::fromStdString(Copy.File_Name), "-o", *Path, "--target",
                       Dialog->Choice(QStringLiteral("target")), "--form", Dialog->Choice(QStringLiteral("form")),
                       "--sprites", QString("%1-%2").arg(Dialog->First()).arg(Dialog->Last()), "--name",
                       Dialog->Text(QStringLiteral("name"))});
    Tool.start();
    // Blocks the window for up to 60 seconds. The wait also returns false when the tool could not
    // be started, so a missing program and a timeout both end in this exception, as a crash does
    // through exitStatus.
    if (!Tool.waitForFinished(60000) || Tool.exitStatus() != QProcess::NormalExit)
        throw EInOutError("the listing could not be written: cellwright-tool did not run (" +
                          Tool.errorString().toStdString() + ")");
    // The tool ran but refused. Its error text is made to fit the window: the program's prefix
    // goes, and the temporary path becomes the user's file name, so "cellwright-tool:
    // /tmp/x/hero.spr: ..." reads "hero.spr: ...".
    if (Tool.exitCode() != 0) {
        QString Error = QString::fromUtf8(Tool.readAllStandardError()).trimmed();
        Error.remove(QStringLiteral("cellwright-tool: "));
        Error.replace(QString::fromStdString(Copy.File_Name), File_Name);
        throw EInOutError(Error.toStdString());
    }
}

// Everything that can turn the sheet down (opening, size, decoding, cutting, the sprite numbers)
// comes before Change_Set, so a sheet that fails there leaves the set and its undo history as they
// were.
void TForm1::Import_Sheet_Click() {
    TExport_Dialog Dialog(this, tr("Import PNG or BMP Sheet"), QStringLiteral("Import_Sheet"));
    Dialog.setObjectName(QStringLiteral("Import_Sheet"));
    // Starts at the sprite being edited; the two cell sizes below start at the set's own size.
    Dialog.Add_Number(QStringLiteral("start"), tr("Into the sprites from:"), 1, Max_Sprite_Number, State.Actual_Sprite);
    Dialog.Add_Number(QStringLiteral("width"), tr("Cells across each sprite:"), 1, Sprite_Cells, Square_Width(State));
    Dialog.Add_Number(QStringLiteral("height"), tr("Cells down each sprite:"), 1, Sprite_Cells, Square_Height(State));
    Dialog.Add_Number(QStringLiteral("scale"), tr("Pixels per cell:"), 1, 64, 1);
    Dialog.Add_Check(QStringLiteral("grid"), tr("A gap of one cell between sprites"), false);
    Dialog.Add_Check(QStringLiteral("nearest"), tr("Take other colours to the nearest of the target's"), false);
    if (!Dialog.Ask()) return;
    TFile_Dialog Open(TDialog_Kind::Open);
    Prepare_File_Dialog(Open);
    Open.Title = tr("Import a PNG or BMP Sheet");
    Open.Filters = QStringList{tr("Sheets (*.png *.bmp)"), tr("All files (*)")};
    // Prepare_File_Dialog has set "spr", which does not fit a sheet.
    Open.DefaultExt.clear();
    if (!Open.Execute(this)) return;

    TCut_Options Options;
    Options.Size = Dialog.Number(QStringLiteral("width"));
    Options.Height = Dialog.Number(QStringLiteral("height"));
    Options.Scale = Dialog.Number(QStringLiteral("scale"));
    Options.Grid = Dialog.Checked(QStringLiteral("grid"));
    Options.Nearest = Dialog.Checked(QStringLiteral("nearest"));
    QFile File(Open.FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EInOutError("cannot open \"" + Open.FileName.toStdString() + "\": " + File.errorString().toStdString());
    // Tested before readAll, so that an oversized file is not first read into memory.
    if (File.size() > Largest_Sheet_Bytes)
        throw EInOutError("\"" + Open.FileName.toStdString() + "\" is too large for a sheet");
    QImage Sheet = Decode_Sheet(File.readAll());
    // The set's own machine, whatever the sheet names.
    Prepare_Sheet_Cut(Sheet, Options, Document_->Target(), Document_->Target().Target);
    // The sprites are cut into a state of their own, numbered from 1, and copied to their place in
    // the set later.
    auto Cut = std::make_unique<TEditor_State>();
    const TCut_Result Result = Sheet_To_Sprites(Sheet, Options, *Cut);
    const int Start = Dialog.Number(QStringLiteral("start"));
    // The last sprite number filled. With a limit of 255, six sprites from 250 end at 255 and fit;
    // a seventh would be 256 and is refused as a whole, not cut short.
    const int Last = Start + Result.Sprite_Count - 1;
    if (Last > Max_Sprite_Number)
        throw EInOutError("the sheet's " + std::to_string(Result.Sprite_Count) + " sprites from sprite " +
                          std::to_string(Start) + " go past sprite 255");
    // The new size, the cells and the range all change inside this one call, so that they belong
    // to a single step named "Import Sheet".
    Document_->Change_Set(
        tr("Import Sheet"),
        [&] {
            // The set grows to the sheet's sprites where they are larger.
            const int Width = std::max(Square_Width(State), Options.Size);
            // The size never shrinks: a 16 by 16 set that takes 8 by 24 sprites becomes 16 by 24.
            // Both values are worked out before either is stored, since they are computed from
            // State.
            const int Height = std::max(Square_Height(State), Height_Of(Options));
            State.Sprite_Width = Width;
            State.Sprite_Height = Height;
            for (int K = 0; K < Result.Sprite_Count; ++K) {
                TSprite& Into = State.Sprites[static_cast<std::size_t>(Start + K)];
                const TSprite& From = Cut->Sprites[static_cast<std::size_t>(1 + K)];
                // Runs over the whole new size, not just the sheet's. Cells beyond the imported
                // sprite get the background, so nothing of the old sprite shows beside a smaller
                // new one.
                for (int X = 0; X < Width; ++X)
                    for (int Y = 0; Y < Height; ++Y)
                        Into[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] =
                            X < Options.Size && Y < Height_Of(Options)
                                ? From[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]
                                : clBackground;
            }
            // The range grows at its end when needed: with 1 to 10 in range, six sprites from 8
            // make it 1 to 13. Its first sprite stays as it is.
            if (Last > State.Last_Sprite) Document_->Set_Range(State.First_Sprite, Last);
        },
        State.Actual_Sprite, [Start] { return Start; });
    if (Result.Nearest_Pixels > 0)
        Show_Information_Box(this, tr("Import PNG or BMP Sheet"),
                             Result.Nearest_Pixels == 1
                                 ? tr("1 pixel had a colour outside the palette and took the nearest colour.")
                                 : tr("%1 pixels had colours outside the palette and took the nearest colour.")
                                       .arg(Result.Nearest_Pixels));
}

QString TForm1::Set_File_Name() const {
    const QString Current = Document_->File();
    return Current.isEmpty() ? QStringLiteral("sprites.spr") : Current;
}

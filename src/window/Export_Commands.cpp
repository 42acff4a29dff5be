// File -> Export and File -> Import: the set written as the command-line tool
// writes it (PNG and BMP sheets with their table, BLIT MEMORY data, the BASIC
// listing) and sheets read into the set from a sprite on. Each asks the
// command's options in a dialog of its own, then for the file; the bytes come
// from the export layer the tool calls with the same options.

#include "window/Export_Commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <utility>
#include <vector>

#include "export/Basic_Listing.h"
#include "export/Basic_Text.h"
#include "export/Blit_Export.h"
#include "export/Bmp_Sheet.h"
#include "export/Export_File.h"
#include "export/Export_Messages.h"
#include "export/Sheet_Bytes.h"
#include "export/Sheet_Table.h"
#include "platform/Information_Box.h"
#include "sheet/Sheet_Image.h"
#include "sheet/Sprite_Sheet.h"
#include "sysutils/SysUtils.h"
#include "window/Export_Dialog.h"

namespace {

// Walks All_Targets in the same order as Target_Texts, so that the two lists pair up by position:
// the value a dialog returns and the text it shows for it.
QStringList Target_Values() {
    QStringList Values;
    for (const TTarget Target : All_Targets) Values << QString::fromUtf8(Target_Name(Target).data());
    return Values;
}

QStringList Target_Texts() {
    QStringList Texts;
    for (const TTarget Target : All_Targets)
        Texts << QCoreApplication::translate("TForm1", std::string(Target_Display_Name(Target)).c_str());
    return Texts;
}

// A text of the export layer as a sentence of the window: a capital letter at
// the start.
QString Sentence(const std::string& Text) {
    QString Shown = QString::fromStdString(Text);
    // The test for an empty text comes first, since Shown[0] needs a character. A text that starts
    // with a digit or a quote stays as it is.
    if (!Shown.isEmpty() && Shown[0].isLower()) Shown[0] = Shown[0].toUpper();
    return Shown;
}

// What Make returns; an error of the export layer in the window's words: its
// own wording where the layer has one (the dialog's fields named in place of
// the command's options), each a sentence.
template <typename TMake>
auto In_Window_Words(const TMake& Make) {
    // Make runs inside the try block, so its errors surface here. Both kinds leave as EInOutError
    // with a reworded message; other exceptions pass through unchanged.
    try {
        return Make();
    } catch (const EExport_Error& Error) {
        throw EInOutError(Sentence(Error.Window_Message()).toStdString());
    } catch (const EInOutError& Error) {
        throw EInOutError(Sentence(Error.Message()).toStdString());
    }
}

}  // namespace

// Window, State and Document are used by reference and must outlive this object.
// Prepare_File_Dialog is called on every file dialog, so it must hold a callable function.
TExport_Commands::TExport_Commands(QWidget& Window, TEditor_State& State, TSprite_Document& Document,
                                   std::function<void(TFile_Dialog&)> Prepare_File_Dialog)
    : Window(Window), State(State), Document(Document), Prepare_File_Dialog(std::move(Prepare_File_Dialog)) {}

// The part the four export dialogs share: the sprite range, starting from the set's own, and the
// target, starting from the document's. The caller adds its own fields to the result before it
// calls Ask. Group also serves as the object name.
std::unique_ptr<TExport_Dialog> TExport_Commands::Export_Dialog(const QString& Title, const QString& Group) {
    auto Dialog = std::make_unique<TExport_Dialog>(&Window, Title, Group);
    Dialog->setObjectName(Group);
    Dialog->Add_Range(tr("Sprites:"), State.First_Sprite, State.Last_Sprite);
    Dialog->Add_Choice(QStringLiteral("target"), tr("Target:"), Target_Values(), Target_Texts(),
                       QString::fromUtf8(Target_Name(Document.Target().Target).data()), false);
    return Dialog;
}

std::optional<QString> TExport_Commands::Ask_Export_File(const QString& Title, const QString& Filter,
                                                         const QString& Extension) {
    TFile_Dialog Dialog(TDialog_Kind::Save);
    // Runs before the fields below are set, so the title, filters, extension and name given here
    // replace those it may have put in.
    Prepare_File_Dialog(Dialog);
    Dialog.Title = Title;
    Dialog.Filters = QStringList{Filter, tr("All files (*)")};
    Dialog.DefaultExt = Extension;
    const QString Current = Document.File();
    // Suggests the set's name with the new extension and without its folder: "cat.v2.spr" exported
    // as png gives "cat.v2.png", since completeBaseName cuts at the last dot only. A set without a
    // file suggests nothing.
    Dialog.FileName = Current.isEmpty() ? QString() : QFileInfo(Current).completeBaseName() + "." + Extension;
    // An empty result means the user cancelled; the callers then return without writing.
    if (!Dialog.Execute(&Window)) return std::nullopt;
    return Dialog.FileName;
}

TSheet_Layout TExport_Commands::Export_Layout(const TExport_Dialog& Dialog) const {
    TSheet_Layout Layout;
    Layout.First = Dialog.First();
    Layout.Last = Dialog.Last();
    // 0, shown as the command's default, is what the command takes without --columns.
    const int Columns = Dialog.Number(QStringLiteral("columns"));
    // The default depends on the range, so First and Last must be filled in before this line.
    Layout.Columns = Columns > 0 ? Columns : Default_Sheet_Columns(Layout.First, Layout.Last);
    Layout.Scale = Dialog.Number(QStringLiteral("scale"));
    Layout.Grid = Dialog.Checked(QStringLiteral("grid"));
    Layout.Target = Export_Target(Dialog);
    return Layout;
}

TTarget_Setting TExport_Commands::Export_Target(const TExport_Dialog& Dialog) const {
    // The dialog chooses the target alone; the transparent colour stays the document's. A name
    // that Target_Named does not know falls back to Default_Target.
    return {Target_Named(Dialog.Choice(QStringLiteral("target")).toStdString()).value_or(Default_Target),
            Document.Target().Transparent_Colour};
}

void TExport_Commands::Add_Sheet_Options(TExport_Dialog& Dialog) {
    Dialog.Add_Number(QStringLiteral("scale"), tr("Pixels per cell:"), 1, 64, 1);
    // The range starts at 0 because 0 stands for the default number of columns, which
    // Export_Layout works out; the last text describes that default to the user.
    Dialog.Add_Number(QStringLiteral("columns"), tr("Sprites per row:"), 0, Max_Sprite_Number, 0,
                      tr("16, or as many as are drawn when fewer"));
    Dialog.Add_Check(QStringLiteral("grid"), tr("A gap of one cell between sprites"), false);
}

void TExport_Commands::Show_Export_Warnings(const QString& Caption, const QStringList& Warnings) {
    // The layer's warnings, each a sentence of its own.
    QStringList Shown;
    // Each warning gets its capital and its full stop here and a line of its own in the box.
    // Without warnings no box appears.
    for (const QString& Warning : Warnings) Shown << Sentence(Warning.toStdString()) + '.';
    if (!Shown.isEmpty()) Show_Information_Box(&Window, Caption, Shown.join('\n'));
}

bool TExport_Commands::May_Write_Side_File(const QString& Path, const QString& Question) {
    const QFileInfo Side(Path);
    // exists() follows a link and is false when the link's target is gone. The second test finds
    // such a link, so the user is asked before it is replaced as well.
    if (!Side.exists() && !Side.isSymLink()) return true;
    // Any answer but Yes counts as a refusal, and the callers then drop the whole export, not just
    // the side file.
    return MessageBox(&Window, Question.arg(QDir::toNativeSeparators(Path)), Warning_Caption) == IDYES;
}

void TExport_Commands::Png_Click() {
    const auto Dialog = Export_Dialog(tr("Export PNG Sheet"), QStringLiteral("Export_Png"));
    Add_Sheet_Options(*Dialog);
    if (!Dialog->Ask()) return;
    const TSheet_Layout Layout = Export_Layout(*Dialog);
    // The sheet is made before the file is asked for, so options that cannot be exported raise
    // their error before the user has picked a name. The other exports keep this order too.
    const QByteArray Bytes = In_Window_Words([&] { return Png_Sheet_Bytes(State, Layout); });
    const auto Path = Ask_Export_File(tr("Export a PNG Sheet"), tr("PNG images (*.png)"), QStringLiteral("png"));
    if (Path) Write_Export_File(*Path, Bytes);
}

void TExport_Commands::Bmp_Click() {
    const auto Dialog = Export_Dialog(tr("Export BMP Sheet"), QStringLiteral("Export_Bmp"));
    Dialog->Add_Choice(QStringLiteral("depth"), tr("Bits per pixel:"), {"24", "4"},
                       {tr("24 (the target's colours)"), tr("4 (the target's sixteen colours as its palette)")},
                       QStringLiteral("24"));
    Add_Sheet_Options(*Dialog);
    Dialog->Add_Check(QStringLiteral("table"), tr("Also the table of where each sprite lies (.bas)"), false);
    if (!Dialog->Ask()) return;
    const TSheet_Layout Layout = Export_Layout(*Dialog);
    // The depth travels as the choice's value, "24" or "4", and becomes a number here. Sheet is
    // kept whole because the table is made from it and its warnings are shown at the end.
    const TBmp_Sheet Sheet = In_Window_Words(
        [&] { return Encode_Bmp_Sheet(State, Layout, Dialog->Choice(QStringLiteral("depth")).toInt()); });
    const auto Path = Ask_Export_File(tr("Export a BMP Sheet"), tr("BMP images (*.bmp)"), QStringLiteral("bmp"));
    if (!Path) return;
    const bool With_Table = Dialog->Checked(QStringLiteral("table"));
    const QString Table_Path = Companion_Path(*Path, QStringLiteral("bas"));
    // The question comes only when the table is wanted, and before any file is written: a No
    // leaves both paths as they were.
    if (With_Table &&
        !May_Write_Side_File(Table_Path, tr("The table goes into \"%1\", which already exists. Replace it?")))
        return;
    // The table is made before anything is written: a refused one leaves no sheet without it.
    QByteArray Table;
    if (With_Table)
        Table = In_Window_Words(
            [&] { return Sheet_Table(State, Layout, Sheet, Name_Of_File(Set_File_Name()), Set_File_Name()); });
    // The sheet and its table are written both or neither.
    std::vector<std::pair<QString, QByteArray>> Files{{*Path, Sheet.Bytes}};
    if (With_Table) Files.emplace_back(Table_Path, Table);
    Write_Export_Files(Files);
    // Shown after the write, so a failed write raises its error without the warnings coming first.
    Show_Export_Warnings(tr("Export BMP Sheet"), Sheet.Warnings);
}

void TExport_Commands::Blit_Click() {
    const auto Dialog = Export_Dialog(tr("Export BLIT MEMORY Data"), QStringLiteral("Export_Blit"));
    Dialog->Add_Choice(QStringLiteral("form"), tr("Form:"), {"csub", "array", "binary"},
                       {tr("CSUB, one for each sprite"), tr("An integer array filled from DATA"),
                        tr("Binary blocks, with an index (.bas)")},
                       QStringLiteral("csub"));
    Dialog->Add_Choice(QStringLiteral("compress"), tr("Compression:"), {"auto", "yes", "no"},
                       {tr("The smaller form of each sprite"), tr("Compressed"), tr("Not compressed")},
                       QStringLiteral("auto"));
    // The name starts as one made from the set's file name; what the user leaves in the field goes
    // into Options.Name below.
    Dialog->Add_Text(QStringLiteral("name"), tr("Name:"), Name_Of_File(Set_File_Name()));
    Dialog->Add_Check(QStringLiteral("nearest"), tr("Take a colour without an RGB121 code to the nearest"), false);
    if (!Dialog->Ask()) return;
    TBlit_Options Options;
    const QString Form = Dialog->Choice(QStringLiteral("form"));
    // The strings must match the values given to Add_Choice above. One that matches neither
    // "array" nor "binary" gives Csub, so a new form needs a branch here as well.
    Options.Form = Form == "array" ? TBlit_Form::Array : Form == "binary" ? TBlit_Form::Binary : TBlit_Form::Csub;
    const QString Compress = Dialog->Choice(QStringLiteral("compress"));
    // As with the form, the strings pair with the choice's values, and anything but "yes" or "no"
    // means Auto.
    Options.Compression = Compress == "yes"  ? TBlit_Compression::Compressed
                          : Compress == "no" ? TBlit_Compression::Plain
                                             : TBlit_Compression::Auto;
    Options.Codes = {Dialog->First(), Dialog->Last(), Export_Target(*Dialog),
                     Dialog->Checked(QStringLiteral("nearest"))};
    Options.Name = Dialog->Text(QStringLiteral("name"));
    Options.Source = Set_File_Name();
    const TBlit_Output Output = In_Window_Words([&] { return Export_Blit(State, Options); });
    // Decides the filter and extension, and whether a second file is written: the CSUB and array
    // forms are a single .bas program, while the binary form is a .bin with a .bas index beside
    // it.
    const bool Binary = Options.Form == TBlit_Form::Binary;
    const auto Path = Ask_Export_File(tr("Export BLIT MEMORY Data"),
                                      Binary ? tr("Binary files (*.bin)") : tr("BASIC programs (*.bas)"),
                                      Binary ? QStringLiteral("bin") : QStringLiteral("bas"));
    if (!Path) return;
    const QString Index_Path = Companion_Path(*Path, QStringLiteral("bas"));
    // Binary is tested first, because the other forms write no index and must not ask about one.
    if (Binary && !May_Write_Side_File(Index_Path, tr("The index goes into \"%1\", which already exists. Replace it?")))
        return;
    // The blocks and their index are written both or neither.
    std::vector<std::pair<QString, QByteArray>> Files{{*Path, Output.Bytes}};
    if (Binary) Files.emplace_back(Index_Path, Output.Index);
    Write_Export_Files(Files);
    Show_Export_Warnings(tr("Export BLIT MEMORY Data"), Output.Warnings);
}

void TExport_Commands::Basic_Click() {
    const auto Dialog = Export_Dialog(tr("Export BASIC Listing"), QStringLiteral("Export_Basic"));
    Dialog->Add_Choice(QStringLiteral("form"), tr("Form:"), {"file", "array"},
                       {tr("Written to a file and loaded with SPRITE LOAD"), tr("Loaded with SPRITE LOADARRAY")},
                       QStringLiteral("file"));
    Dialog->Add_Text(QStringLiteral("name"), tr("File on the machine:"), Default_Listing_Name(Set_File_Name()));
    Dialog->Add_Number(QStringLiteral("start"), tr("Loaded as the sprites from:"), 1, Max_Sprite_Number, 1);
    Dialog->Add_Text(QStringLiteral("prefix"), tr("Prefix of its names:"), Default_Listing_Prefix);
    if (!Dialog->Ask()) return;
    TListing_Request Request;
    Request.Input = Set_File_Name();
    Request.Name = Dialog->Text(QStringLiteral("name"));
    // SPRITE LOAD opens a name that ends in .spr, as to-basic makes it.
    if (!Request.Name.endsWith(QStringLiteral(".spr"), Qt::CaseInsensitive)) Request.Name += QStringLiteral(".spr");
    // The check sees the name with its extension, typed or added: "cat" is checked as "cat.spr".
    // It comes before the listing is made, so a bad name is reported in the dialog's terms.
    if (!Is_Listing_Name(Request.Name))
        throw EInOutError(tr("The file on the machine takes 1 to 60 printable ASCII characters before .spr, without "
                             "a double quote")
                              .toStdString());
    Request.Prefix = Dialog->Text(QStringLiteral("prefix"));
    if (!Is_Listing_Prefix(Request.Prefix))
        throw EInOutError(
            tr("The prefix of its names takes a letter, then up to 9 letters, digits and _").toStdString());
    Request.Setting = Export_Target(*Dialog);
    Request.Array = Dialog->Choice(QStringLiteral("form")) == QStringLiteral("array");
    Request.Range = std::pair{Dialog->First(), Dialog->Last()};
    // The same range as Request.Range, written out as text: sprites 3 to 7 give "3-7".
    Request.Range_Text = QString("%1-%2").arg(Dialog->First()).arg(Dialog->Last());
    Request.Start = Dialog->Number(QStringLiteral("start"));
    // The sprites 1 to the last exported, as a file of them reads.
    TEditor_State Set = State;
    // Changes the copy alone, so the open set keeps its range. With a set that ends at 12 and an
    // export of 1 to 20, the copy ends at 20; an export of 1 to 5 leaves it at 12.
    Set.Last_Sprite = std::max(Set.Last_Sprite, Dialog->Last());
    const QByteArray Listing = In_Window_Words([&] { return Basic_Listing(Set, Request); });
    const auto Path = Ask_Export_File(tr("Export a BASIC Listing"), tr("BASIC programs (*.bas)"),
                                      QStringLiteral("bas"));
    if (Path) Write_Export_File(*Path, Listing);
}

// Reads a sheet into the set in two stages. Everything that can be refused, from opening the file
// to counting its sprites, happens first and works on local objects; only then does Change_Set
// alter the set. An error in the first stage therefore leaves the set as it was.
void TExport_Commands::Import_Sheet_Click() {
    TExport_Dialog Dialog(&Window, tr("Import PNG or BMP Sheet"), QStringLiteral("Import_Sheet"));
    Dialog.setObjectName(QStringLiteral("Import_Sheet"));
    Dialog.Add_Number(QStringLiteral("start"), tr("Into the sprites from:"), 1, Max_Sprite_Number, State.Actual_Sprite,
                      QString(), false);
    // Width and height start from the set's own sprite size, which suits a sheet exported from the
    // same set with one pixel per cell.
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
    Open.DefaultExt.clear();
    if (!Open.Execute(&Window)) return;

    TCut_Options Options;
    Options.Size = Dialog.Number(QStringLiteral("width"));
    Options.Height = Dialog.Number(QStringLiteral("height"));
    Options.Scale = Dialog.Number(QStringLiteral("scale"));
    Options.Grid = Dialog.Checked(QStringLiteral("grid"));
    Options.Nearest = Dialog.Checked(QStringLiteral("nearest"));
    QFile File(Open.FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EInOutError(tr("Cannot open \"%1\": %2").arg(Open.FileName, File.errorString()).toStdString());
    // Tested before readAll, so a file over the limit is not read into memory.
    if (File.size() > Largest_Sheet_Bytes)
        throw EInOutError(tr("\"%1\" is too large for a sheet").arg(Open.FileName).toStdString());
    QImage Sheet;
    try {
        // The decoder gets bytes alone and cannot name the file in its errors, so the handler
        // below puts the name in front.
        Sheet = Decode_Sheet(File.readAll());
    } catch (const EInOutError& Error) {
        // The layer's text says what the file is, after its name.
        throw EInOutError(tr("\"%1\" %2")
                              .arg(QDir::toNativeSeparators(Open.FileName), QString::fromStdString(Error.Message()))
                              .toStdString());
    }
    // The set's own machine, whatever the sheet names.
    Prepare_Sheet_Cut(Sheet, Options, Document.Target(), Document.Target().Target);
    // A scratch state that receives the cut sprites, numbered from 1. The open set stays untouched
    // while the sheet may still be refused.
    auto Cut = std::make_unique<TEditor_State>();
    const TCut_Result Result = In_Window_Words([&] { return Sheet_To_Sprites(Sheet, Options, *Cut); });
    const int Start = Dialog.Number(QStringLiteral("start"));
    // The last sprite written, inclusive: 6 sprites from 250 end at 255 and fit, while 7 end at
    // 256 and are refused.
    const int Last = Start + Result.Sprite_Count - 1;
    // Must come before the change below, where Start + K indexes the sprites without a check of
    // its own.
    if (Last > Max_Sprite_Number)
        throw EInOutError(tr("The sheet's %1 sprites from sprite %2 go past sprite 255")
                              .arg(Result.Sprite_Count)
                              .arg(Start)
                              .toStdString());
    // The change itself captures this function's locals by reference, so it must have run by the
    // time Change_Set returns. The sprite numbers passed after it are the current one and the
    // first imported one.
    Document.Change_Set(
        tr("Import Sheet"),
        [&] {
            // The set grows to the sheet's sprites where they are larger.
            const int Width = std::max(Square_Width(State), Options.Size);
            const int Height = std::max(Square_Height(State), Height_Of(Options));
            // The size belongs to the whole set, not to one sprite. It can grow here but not
            // shrink: a sheet of 16 by 16 cells leaves a set of 32 by 32 at its size.
            State.Sprite_Width = Width;
            State.Sprite_Height = Height;
            for (int K = 0; K < Result.Sprite_Count; ++K) {
                TSprite& Into = State.Sprites[static_cast<std::size_t>(Start + K)];
                // The cut sprites count from 1 and the set's from Start: with Start 10, cut sprite
                // 1 goes to 10 and cut sprite 2 to 11.
                const TSprite& From = Cut->Sprites[static_cast<std::size_t>(1 + K)];
                // Covers the set's full square and not just the sheet's cells. With 16 cells read
                // into a width of 32, columns 16 to 31 become clBackground, so nothing of the
                // sprite that stood there before shows beside the new one.
                for (int X = 0; X < Width; ++X)
                    for (int Y = 0; Y < Height; ++Y)
                        Into[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)] =
                            X < Options.Size && Y < Height_Of(Options)
                                ? From[static_cast<std::size_t>(X)][static_cast<std::size_t>(Y)]
                                : clBackground;
            }
            // The range grows to take in the imported sprites and is not cut back: an import that
            // ends at 12 leaves a set that ends at 40 alone. The first sprite of the range stays.
            if (Last > State.Last_Sprite) Document.Set_Range(State.First_Sprite, Last);
        },
        State.Actual_Sprite, [Start] { return Start; });
    // Reported after the import is done, as information and not as a question. One pixel has a
    // sentence of its own, so the count is filled in only for the plural.
    if (Result.Nearest_Pixels > 0)
        Show_Information_Box(&Window, tr("Import PNG or BMP Sheet"),
                             Result.Nearest_Pixels == 1
                                 ? tr("1 pixel had a colour outside the palette and took the nearest colour.")
                                 : tr("%1 pixels had colours outside the palette and took the nearest colour.")
                                       .arg(Result.Nearest_Pixels));
}

QString TExport_Commands::Set_File_Name() const {
    const QString Current = Document.File();
    // A set not yet saved still needs a name for the listing, the table and the BLIT data, which
    // all take it from here. Ask_Export_File reads Document.File() itself, so this stand-by name
    // is not suggested as an export file.
    return Current.isEmpty() ? QStringLiteral("sprites.spr") : Current;
}

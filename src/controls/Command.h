#pragma once

#include <optional>

namespace lumeno::controls {

// The commands of the main window's shared click handler. Each value is the tag its buttons
// carry (the numbers stored files and scripts see); the handler turns a tag into a command once.
enum class Command : int {
    // The explorer's view styles.
    IconsView = 1,
    SmallIconsView = 2,
    ListView = 3,
    DetailsView = 4,
    // The explorer's file commands.
    OpenSelection = 100,
    ShowFileProperties = 101,
    DeleteSelection = 102,
    RenameSelection = 103,
    ShowExif = 104,
    ShowMediaInfo = 105,
    OpenPdfDocument = 106,
    // The explorer's command bar.
    RunCommandBarTool = 107,
    // The title bar.
    ShowImageView = 200,
    ShowExplorer = 201,
    ShowQrWindow = 202,
    CaptureScreen = 203,
    ShowPlayer = 204,
    ShowPdfReader = 205,
    ShowAlbumCreator = 206,
    // The application panel.
    ShowSettings = 291,
    CheckForUpdate = 292,
    OpenBatchWindow = 293,
    OpenHomePage = 300,
    OpenSupportForum = 301,
    OpenDocumentation = 302,
    OpenChangeLog = 303,
    CloseWindow = 310,
    ShowHelp = 311,
    OpenFileDialog = 312,
    ShowRecentFiles = 313,
    // The plug-in page.
    PluginSetSettings = 350,
    PluginGetSettings = 351,
    PluginShowAbout = 352,
    // The settings sections.
    ShowStartSettings = 400,
    ShowPathSettings = 401,
    ShowPluginList = 402,
    // The open-with panel.
    HideOpenWith = 500,
    ShowOpenWith = 501,
    // The PDF reader.
    PdfPreviousPage = 600,
    PdfNextPage = 601,
    PdfNextScaleMode = 602,
    PdfPrint = 603,
    // The image view's tool bar (its open button carries OpenFileDialog).
    ImageViewShowAgain = 700, // hidden, like the next: both only lay the page out afresh
    ImageViewRelayout = 701,
    ToggleScrollBars = 702,
    RotateLeft = 703,
    RotateRight = 704,
    FlipPicture = 705,
    MirrorPicture = 706,
    ShowScanSideBar = 707,
    ShowPrintSideBar = 708,
    ShowFileListSideBar = 709,
    PastePicture = 710,
    CopyPicture = 711,
    // The edits of the shown picture and saving them into its file.
    SavePicture = 712,
    MakeUpright = 713,
    CropPicture = 714,
    ResizePicture = 715,
    UndoEdit = 716,
    RedoEdit = 717,
    SaveAs = 10001, // numbered when no button carried it
    // The media player's buttons; the player page runs them itself.
    PlayerStop = 900,
    PlayerPause = 901,
    PlayerPlay = 902,
    PlayerMute = 903,
    PlayerOpenMedia = 904,
    // Commands of controls that carry no tag; no tag ever turns into one of these.
    ConfigurePlugin = 10000,
    FillPrintControls = 10002,
    RedrawPrintPreview = 10003,
};

// The command a tag stands for; none for a tag outside the table.
std::optional<Command> commandForTag(int tag);

} // namespace lumeno::controls

/*
 * Turns the integer tag of a control into a command, letting through only values that a control
 * may carry. The number is cast first and then compared with the enumerators, so the listed cases
 * are the whole test of validity. A new command has to be entered here in one of the two groups.
 */
#include "Command.h"

namespace lumeno::controls {

std::optional<Command> commandForTag(int tag) {
    // The enum has int as its fixed underlying type, so casting any int is well defined, even when
    // no enumerator has that value. There is no default case, which lets a compiler warn about an
    // enumerator that was forgotten here.
    switch (static_cast<Command>(tag)) {
    case Command::IconsView:
    case Command::SmallIconsView:
    case Command::ListView:
    case Command::DetailsView:
    case Command::OpenSelection:
    case Command::ShowFileProperties:
    case Command::DeleteSelection:
    case Command::RenameSelection:
    case Command::ShowExif:
    case Command::ShowMediaInfo:
    case Command::OpenPdfDocument:
    case Command::RunCommandBarTool:
    case Command::ShowImageView:
    case Command::ShowExplorer:
    case Command::ShowQrWindow:
    case Command::CaptureScreen:
    case Command::ShowPlayer:
    case Command::ShowPdfReader:
    case Command::ShowAlbumCreator:
    case Command::ShowSettings:
    case Command::CheckForUpdate:
    case Command::OpenBatchWindow:
    case Command::OpenHomePage:
    case Command::OpenSupportForum:
    case Command::OpenDocumentation:
    case Command::OpenChangeLog:
    case Command::CloseWindow:
    case Command::ShowHelp:
    case Command::OpenFileDialog:
    case Command::ShowRecentFiles:
    case Command::PluginSetSettings:
    case Command::PluginGetSettings:
    case Command::PluginShowAbout:
    case Command::ShowStartSettings:
    case Command::ShowPathSettings:
    case Command::ShowPluginList:
    case Command::HideOpenWith:
    case Command::ShowOpenWith:
    case Command::PdfPreviousPage:
    case Command::PdfNextPage:
    case Command::PdfNextScaleMode:
    case Command::PdfPrint:
    case Command::ImageViewShowAgain:
    case Command::ImageViewRelayout:
    case Command::ToggleScrollBars:
    case Command::RotateLeft:
    case Command::RotateRight:
    case Command::FlipPicture:
    case Command::MirrorPicture:
    case Command::ShowScanSideBar:
    case Command::ShowPrintSideBar:
    case Command::ShowFileListSideBar:
    case Command::PastePicture:
    case Command::CopyPicture:
    case Command::SavePicture:
    case Command::MakeUpright:
    case Command::CropPicture:
    case Command::ResizePicture:
    case Command::UndoEdit:
    case Command::RedoEdit:
    case Command::SaveAs:
    case Command::PlayerStop:
    case Command::PlayerPause:
    case Command::PlayerPlay:
    case Command::PlayerMute:
    case Command::PlayerOpenMedia:
        return static_cast<Command>(tag);
    // These exist as commands but not as tags: 10001 gives SaveAs, while 10000, 10002 and 10003
    // give no command. A number without an enumerator, such as 5, matches no case and reaches the
    // same return.
    case Command::ConfigurePlugin:
    case Command::FillPrintControls:
    case Command::RedrawPrintPreview:
        break;
    }
    return std::nullopt;
}

} // namespace lumeno::controls

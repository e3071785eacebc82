<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>SaveAs</name>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewerKeys</name>
    <message>
        <source>Next picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First picture of the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last picture of the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual pixels (100 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave full screen and the slide show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide show on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the file (after asking)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list of keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next or previous picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom at the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move a zoomed picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu of the picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::album::AlbumRun</name>
    <message>
        <source>No output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left out of the album.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail: %1 Status: Error (%2), left out of the album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Status: OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Status: Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Status: Error (location data not removed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Thumbnails...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnails created...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create HTML...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Album created! </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::album::AlbumWizard</name>
    <message>
        <source>Lumeno Web Album Creator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add from disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove location data (GPS) from the copied photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic (*.png *.jpg *.webp *.PNG *.JPG *.WEBP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::album::AlbumWorker</name>
    <message>
        <source>The album stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::album::AssetArchive</name>
    <message>
        <source>Cannot unpack &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is missing or not a ZIP archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; would be written outside the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::BatchWindow</name>
    <message>
        <source>OKR :: Lumeno2 :: BatchConverter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::ConversionRun</name>
    <message>
        <source>%1: the new size %2 × %3 is not a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: output format %2 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: refused: the output %2 would overwrite a source picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused: it would overwrite a source picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion cancelled after %1 of %2 files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::ConverterPage</name>
    <message>
        <source>Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep metadata (EXIF, XMP, IPTC, colour profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set width and height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set long side to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set short side to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set new size as percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preserve aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watermark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap Files (*.bmp);;JPEG Files (*.jpeg *.jpg *.jpe *.jfif);;Tagged Image File Format Files (*.tif *.tiff);;Portable Network Graphics (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::FileListPage</name>
    <message>
        <source>Select Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::LogPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::OrganizeArguments</name>
    <message>
        <source>The output folder cannot be used for organizing: its name holds &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder to organize first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::OrganizePage</name>
    <message>
        <source>File Organize Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include files from subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to new Directory(default - move)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::PictureSteps</name>
    <message>
        <source>&quot;%1&quot; is a folder, not a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a camera RAW file and LibRaw (%2) cannot be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::RenamePage</name>
    <message>
        <source>File Rename Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom ExifTool Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::RenameSchemes</name>
    <message>
        <source>Choose a rename scheme first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::RunControl</name>
    <message>
        <source>The conversion stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion stopped at %1, which cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read:
%2

The conversion stopped there. To convert the other pictures and log this one as an error, turn on &quot;Skip pictures that cannot be read&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a tool in the &quot;Plugins:&quot; list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an output folder first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::SidePanel</name>
    <message>
        <source>Skip pictures that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename All Files in Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organize Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Dir:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::batch::ToolFileList</name>
    <message>
        <source>Cannot write the file list in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::cli::ConvertCommand</name>
    <message>
        <source>Try lumeno2-convert --help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--resize takes wh:W:H, long:N, short:N or percent:P:Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--resize: &quot;%1&quot; is not a size (0–%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: lumeno2-convert [options] FILE...
Converts every picture the viewer opens (the raster formats, the fallback library&apos;s, camera
RAW through LibRaw, SVG) into one output format, with the batch window&apos;s resize and
watermark steps. Outputs are named after the input, with the new extension.

  --out DIR            output folder (default: the current folder)
  --format NAME|INDEX  bmp jpg png pcx ppm tif tga webp avif pbm pgm mng dds jng jxl, or
                       0-14;
                       also gif and pnm (a Netpbm pixmap of the writer&apos;s depth)
                       (default: the stored ImageFormat_Save)
  --resize wh:W:H | long:N | short:N | percent:P:Q   (default: keep the size)
  --keep-aspect        preserve the aspect ratio
  --size W:H           draw SVG input into W x H, aspect ratio kept (default: its own size);
                       SVG is drawn on a transparent background
  --text STRING        draw the text watermark (other values from [Watermark])
  --watermark FILE     draw the picture watermark (placement from [Watermark])
  --quality N          the chosen format&apos;s quality instead of the stored one
  --threads N          threads to use (default: every core)
  --memory MB          decoded pixels all threads may hold at once (default: the stored
                       Batch_Memory_MB, else a quarter of the memory, at most 4096)
  --progress           show progress on standard error (default: only on a terminal)
  -q, --quiet          print neither the log lines nor progress; errors are still shown
  --stop-on-error      end the run at a file that cannot be read
  --strip              write no metadata: EXIF, XMP, IPTC and the colour profile are dropped
                       (default: kept, as [BatchConverter] Batch_KeepMetadata says)
  --config FILE        settings file (default: the user&apos;s Lumeno2.cfg)
  -h, --help           show this help and end
  --version            show the version and end

Exit status: 0 every file converted, 1 some file failed or the run was stopped,
2 bad arguments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown output format &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size takes W:H (1–100000 each)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--quality takes 1–100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--threads takes a positive number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--memory takes a positive number of megabytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no input files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lumeno2-convert: unknown output format &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::core::Application</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::core::AtomicFile</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many levels of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no free temporary name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written completely</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::core::Dialogs</name>
    <message>
        <source>Select source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::core::DynamicLibrary</name>
    <message>
        <source>cannot load %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::DeleteQuestion</name>
    <message>
        <source>It goes to the trash, from where it can be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They go to the trash, from where they can be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove File?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::EntryListModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::EntryOrder</name>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ExifTablePage</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ExplorerPage</name>
    <message>
        <source>Folders are not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open with...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show EXIF Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Media Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::FileCommands</name>
    <message>
        <source>A name cannot contain a path separator: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot;: &quot;%2&quot; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::FilePropertiesDialog</name>
    <message>
        <source> Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::FolderEntryModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::OsServices</name>
    <message>
        <source>Local Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removable Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ram Disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::QuickInfo</name>
    <message>
        <source>Unknown (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program AE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture-priority AE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter speed priority AE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creative (slow speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action (high speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center-weighted average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fired; return not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fired; return detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On; did not fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On; fired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On; return not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On; return detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off; did not fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off; did not fire, return not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto; did not fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto; fired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto; fired; return not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto; fired; return detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No flash function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off, no flash function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fired; red-eye reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fired; red-eye reduction; return not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fired; red-eye reduction; return detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On; red-eye reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On; red-eye reduction, return not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On, red-eye reduction, return detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off; red-eye reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto; did not fire; red-eye reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto; fired; red-eye reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto; fired; red-eye reduction; return not detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto; fired; red-eye reduction, return detected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::QuickInfoPanel</name>
    <message>
        <source>Exif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metering mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ScreenCapture</name>
    <message>
        <source>The screen cannot be captured on this display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Pictures folder cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::ThumbnailDecode</name>
    <message>
        <source>LibRaw (%1) cannot be loaded for &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture this program makes thumbnails of.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::explorer::TreePopupMenu</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::imaging::OutputFormats</name>
    <message>
        <source>There is no picture to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an output format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::media::MediaInfoRows</name>
    <message>
        <source>MediaInfo Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::media::MpvLibrary</name>
    <message>
        <source>MPV DLL miss function: %1
MPVLibLoaded()</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::media::PdfLoadError</name>
    <message>
        <source>No error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found or can&apos;t be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is not a PDF document or is corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password required oder invalid password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security schema is not support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page does not exist or data error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load XFA error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout XFA error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::media::PdfPrinting</name>
    <message>
        <source>Printing on &quot;%1&quot; failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::media::PdfReaderPage</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next fit mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::media::PlayerPage</name>
    <message>
        <source>Open a media file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Formats (*.wav *.mid *.mp3 *.avi *.dat *.flv *.mp4 *.mkv *.mov *.mpg *.swf *.webm *.wmv *.vob *.flac *.ogg *.oga *.ogv *.opus *.m4a *.m4v *.aac *.mpeg *.3gp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*);;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open media file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::plugins::SettingsProgram</name>
    <message>
        <source>Failed to execute &quot;%1&quot;, error code: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::process::ToolRunner</name>
    <message>
        <source>Failed to execute %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::script::FormControls</name>
    <message>
        <source>Invalid number of parameters for &apos;Create&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no panel to create a %1 on</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::script::HostRoutines</name>
    <message>
        <source>A control is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no panel to create a %1 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::script::SettingsScript</name>
    <message>
        <source>%1: line %2, column %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown procedure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::shell::AppPanel</name>
    <message>
        <source>Recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file opened yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Rename/Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumeno Home Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumeno Help and Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumeno Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumeno Revision History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WWW:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::shell::CommandLine</name>
    <message>
        <source>usage: lumeno2 [options] [FILE]
Shows, organises and converts pictures.

  FILE                 open this file in the image view
  -f FILE, --file=FILE, --filename=FILE
                       the same; it wins over a bare FILE
  -d, --debug          print diagnostic lines on standard output
  -h, --help           show this help and end
  --version            show the version and end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::shell::FileOpener</name>
    <message>
        <source>FreeImage library not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::shell::ImageViewSettingsForm</name>
    <message>
        <source>Turn photos upright by their EXIF orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the last picture of a folder, go on with the first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slide show interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preload memory:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::shell::MainWindow</name>
    <message>
        <source>How do you want to open this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*);;AVIF (*.avif);;Bitmap (*.bmp);;JPEG (*.jpeg *.jpg);;Portable Network Graphic (*.png);;RAW (*.dng *.cr2 *.cr3 *.crw *.nef *.arw *.srf *.sr2 *.pef *.srw *.raf *.erf *.kdc *.mrw *.orf *.rw2);;Scalable Vector Graphics (*.svg);;Tagged Image File Format (*.tif *.tiff);;Graphics Interchange Format (*.gif);;WebP (*.webp);;HEIF (*.heic *.heif *.hif);;JPEG XL (*.jxl);;Icons Library (*.dll *.exe *.icl *.cpl);;Truevision Targa files (*.tga *.targa *.tpic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::shell::SettingsPage</name>
    <message>
        <source>Move deleted files to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start and Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default View:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show thumbnails in icon views</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail memory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a plugin in the list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; has no settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script settings pages are not available here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown procedure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::shell::TitleBar</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Reader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Album Creator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::shell::WindowChrome</name>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::tools::QrCodeView</name>
    <message>
        <source>QR Code</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::tools::QrSymbol</name>
    <message>
        <source>Type the text for the QR Code first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is too long for a QR Code: %1 bytes in UTF-8, more than one QR Code holds (at most %2 bytes of ordinary text).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QR Code could not be made from this text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::tools::QrWindow</name>
    <message>
        <source>Lumeno QR Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save QR Code As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save QR Code As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateCheck</name>
    <message>
        <source>The download address is not a web address: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An update is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whats new?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to download and install this update?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateDocument</name>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::update::UpdateFetch</name>
    <message>
        <source>Not a web address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update document is too large.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::AvifOptionsDialog</name>
    <message>
        <source>AVIF Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVIF is written without options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::BusyWork</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::FormatOptionsDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::IconViewerPage</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons in file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon (*.ico);;DLL (*.dll);;Applications (*.exe);;Icons library (*.icl);;Control Panel Applet (*.cpl);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons (*.ico)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open existing File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::ImageViewPage</name>
    <message>
        <source>slide show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::ImageViewToolBar</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::JngOptionsDialog</name>
    <message>
        <source>JNG Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::JpegDataOptionsDialog</name>
    <message>
        <source>Compresion level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as progressive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::JpegOptionsDialog</name>
    <message>
        <source>JPEG Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compresion level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as progressive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::JxlOptionsDialog</name>
    <message>
        <source>JPEG XL Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::MngOptionsDialog</name>
    <message>
        <source>MNG Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::PictureMenu</name>
    <message>
        <source>Open with...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::PnmOptionsDialog</name>
    <message>
        <source>PNM Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII / Binary</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::Preloader</name>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::PrintPage</name>
    <message>
        <source>No printer is set up. Add one in your system&apos;s printer settings (CUPS: http://localhost:631).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best fit to page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::QualityOptionsDialog</name>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::SaveAs</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save-as format %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::ScanPage</name>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ShowUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SANE, the scanner interface, is not installed (%1 cannot be loaded).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scanner was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::ScanPaperSizes</name>
    <message>
        <source>Full Scanner size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::ScannerSession</name>
    <message>
        <source>Black &amp; White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color (RGB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanner delivered no picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanner&apos;s picture format is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanner&apos;s colour depth of %1 bits is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanner %1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No scanner is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scanner failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::ViewerKeysDialog</name>
    <message>
        <source>Keys of the image view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lumeno::view::WebpOptionsDialog</name>
    <message>
        <source>WEBP Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

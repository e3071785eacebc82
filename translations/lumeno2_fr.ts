<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
    <name>lumeno::album</name>
    <message>
        <source>%n photo was left out of the album.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%n photos were left out of the album.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail: %1 Status: Error (%2), left out of the album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album stopped: %1</source>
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
</context>
<context>
    <name>lumeno::batch::SidePanel</name>
    <message>
        <source>Skip pictures that cannot be read</source>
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
    <name>lumeno::explorer::ExplorerPage</name>
    <message>
        <source>Folders are not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete %1.</source>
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
    <name>lumeno::view::PrintPage</name>
    <message>
        <source>No printer is set up. Add one in your system&apos;s printer settings (CUPS: http://localhost:631).</source>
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
</TS>

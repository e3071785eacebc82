#!/usr/bin/env python3
"""Settings page of Lumeno 2's PNG Optimizer plug-in.

Lumeno 2 starts it as

    python3 optipng-settings.py CONFIGURATION_FILE

and waits until it ends. It edits one value of the configuration file: the batch tool's
argument template, key "Arguments" of the section "Plugin: PNG Optimizer". The template's pieces
are separated by "#"; {OutputDir} stands for the batch window's output folder and {FILES} for
the files of its list. Every other line of the file stays as it was, and the file is replaced
atomically (a temporary file beside it, flushed, renamed over it), since it is the program's
main configuration.

With LUMENO_PLUGIN_SETTINGS_VALUE set, that value is saved without showing the window (for
tests and scripted set-ups).
"""
import os
import stat
import sys
import tempfile

SECTION = "Plugin: PNG Optimizer"
KEY = "Arguments"
DEFAULT = "-o2#-preserve#-clobber#-dir#{OutputDir}#{FILES}"
LEVELS = range(0, 8)


def _lines(path):
    """The file's lines with their endings; none when it does not exist."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        return []
    return data.decode("utf-8", "surrogateescape").splitlines(keepends=True)


def _header(line):
    text = line.strip()
    if text.startswith("[") and text.endswith("]"):
        return text[1:-1].strip()
    return None


def _key(line):
    if line.strip().startswith(";"):
        return None
    eq = line.find("=")
    return line[:eq].strip() if eq > 0 else None


def _entry(lines, section, key):
    """Index of the entry, the way Lumeno reads it: names compare without regard to case."""
    current = None
    for i, line in enumerate(lines):
        header = _header(line)
        if header is not None:
            current = header
        elif current is not None and current.lower() == section.lower():
            k = _key(line)
            if k is not None and k.lower() == key.lower():
                return i
    return -1


def read_value(path, section=SECTION, key=KEY, default=DEFAULT):
    lines = _lines(path)
    i = _entry(lines, section, key)
    if i < 0:
        return default
    text = lines[i].rstrip("\r\n")
    return text[text.find("=") + 1:]


def with_value(lines, section, key, value):
    """The lines with the one entry set; all other lines unchanged."""
    lines = list(lines)
    ending = "\r\n" if lines and lines[0].endswith("\r\n") else "\n"
    if lines and not lines[-1].endswith(("\n", "\r")):
        lines[-1] += ending
    i = _entry(lines, section, key)
    if i >= 0:
        line = lines[i]
        own_ending = line[len(line.rstrip("\r\n")):] or ending
        lines[i] = line[:line.find("=")].rstrip() + "=" + value + own_ending
        return lines
    header = next((n for n, l in enumerate(lines) if (_header(l) or "").lower() == section.lower()), -1)
    if header < 0:
        return lines + ["[" + section + "]" + ending, key + "=" + value + ending]
    # After the section's last entry, so blank lines between sections stay where they are.
    at = header + 1
    for n in range(header + 1, len(lines)):
        if _header(lines[n]) is not None:
            break
        if _key(lines[n]) is not None:
            at = n + 1
    return lines[:at] + [key + "=" + value + ending] + lines[at:]


def write_value(path, value, section=SECTION, key=KEY):
    """Sets the entry and replaces the file atomically; a link is followed to its file."""
    target = os.path.realpath(path)
    folder = os.path.dirname(target) or "."
    os.makedirs(folder, exist_ok=True)
    data = "".join(with_value(_lines(target), section, key, value)).encode("utf-8", "surrogateescape")
    try:
        mode = stat.S_IMODE(os.stat(target).st_mode)
    except FileNotFoundError:
        mask = os.umask(0)
        os.umask(mask)
        mode = 0o666 & ~mask
    fd, temporary = tempfile.mkstemp(prefix="." + os.path.basename(target) + ".", dir=folder)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(temporary, mode)
        os.replace(temporary, target)
    except BaseException:
        try:
            os.unlink(temporary)
        except FileNotFoundError:
            pass
        raise
    directory = os.open(folder, os.O_RDONLY)
    try:
        os.fsync(directory)
    finally:
        os.close(directory)


def _level_of(template):
    for piece in template.split("#"):
        if len(piece) == 3 and piece.startswith("-o") and piece[2].isdigit():
            return int(piece[2])
    return None


def _with_level(template, level):
    pieces = [p for p in template.split("#") if p]
    for n, piece in enumerate(pieces):
        if len(piece) == 3 and piece.startswith("-o") and piece[2].isdigit():
            pieces[n] = "-o%d" % level
            return "#".join(pieces)
    return "#".join(["-o%d" % level] + pieces)


# The page's texts in other languages live in optipng-settings.lng beside it, one section per
# three-letter language name ("Translation_DEU"), as the program's script pages keep theirs.
_LANGUAGE_NAMES = {"de": "DEU", "fr": "FRA", "en": "ENU"}


def _language_name():
    """The three-letter name of the desktop's language (LC_ALL, LC_MESSAGES, LANG)."""
    for variable in ("LC_ALL", "LC_MESSAGES", "LANG"):
        value = os.environ.get(variable, "")
        if value:
            code = value.split(".")[0].split("_")[0].lower()
            return _LANGUAGE_NAMES.get(code, code.upper())
    return "ENU"


def _translations():
    """The texts of the desktop's language by key; empty where the file has none."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "optipng-settings.lng")
    wanted = "translation_" + _language_name().lower()
    texts = {}
    try:
        with open(path, encoding="utf-8") as f:
            section = None
            for line in f:
                header = _header(line)
                if header is not None:
                    section = header.lower()
                elif section == wanted and _key(line):
                    texts[_key(line).lower()] = line[line.find("=") + 1:].strip()
    except OSError:
        pass
    return texts


def show_window(path):
    import tkinter as tk
    from tkinter import messagebox, ttk

    texts = _translations()

    def t(text, key):
        return texts.get(key.lower(), text)

    root = tk.Tk()
    root.title(t("PNG Optimizer settings", "Title"))
    root.resizable(True, False)
    frame = ttk.Frame(root, padding=12)
    frame.grid(sticky="nsew")
    root.columnconfigure(0, weight=1)
    frame.columnconfigure(1, weight=1)

    template = tk.StringVar(value=read_value(path))
    level = tk.IntVar(value=_level_of(template.get()) or 2)

    ttk.Label(frame, text=t("Optimisation level (0 fast … 7 smallest):", "Level")).grid(row=0, column=0, sticky="w")
    spin = ttk.Spinbox(frame, from_=min(LEVELS), to=max(LEVELS), width=4, textvariable=level,
                       command=lambda: template.set(_with_level(template.get(), level.get())))
    spin.grid(row=0, column=1, sticky="w", padx=(8, 0))
    ttk.Label(frame, text=t("Arguments (pieces separated by #):", "Arguments")).grid(row=1, column=0, columnspan=2,
                                                                     sticky="w", pady=(10, 2))
    entry = ttk.Entry(frame, textvariable=template, width=60)
    entry.grid(row=2, column=0, columnspan=2, sticky="ew")
    ttk.Label(frame, text=t("{OutputDir}: the output folder   {FILES}: the files of the list", "Hint"),
              foreground="#666").grid(row=3, column=0, columnspan=2, sticky="w", pady=(2, 10))

    def save():
        try:
            write_value(path, template.get())
        except OSError as error:
            messagebox.showerror(t("PNG Optimizer", "ErrorTitle"), t("Cannot save the settings:", "SaveError") + "\n%s" % error)
            return
        root.destroy()

    buttons = ttk.Frame(frame)
    buttons.grid(row=4, column=0, columnspan=2, sticky="e")
    ttk.Button(buttons, text=t("Default", "Default"), command=lambda: template.set(DEFAULT)).pack(side="left")
    ttk.Button(buttons, text=t("Cancel", "Cancel"), command=root.destroy).pack(side="left", padx=6)
    ttk.Button(buttons, text=t("Save", "Save"), command=save).pack(side="left")
    root.bind("<Escape>", lambda _event: root.destroy())
    entry.focus_set()
    root.mainloop()


def main(argv):
    if len(argv) != 2:
        print("usage: optipng-settings.py CONFIGURATION_FILE", file=sys.stderr)
        return 2
    value = os.environ.get("LUMENO_PLUGIN_SETTINGS_VALUE")
    if value is not None:
        write_value(argv[1], value)
        return 0
    show_window(argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

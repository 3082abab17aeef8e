#pragma once
// Every id of the program, named once: windows, commands, menus, help
// tables and panels, string-table entries, bitmaps, icons and dialog
// templates. Code and tests use these names; no other file writes an id as a
// number.
//
// One number often names one thing in several resources: the main frame's
// window id 4096 is also its title (string-table entry), its icon, its menu
// and its accelerator table; a notebook page's id is its dialog template and
// its tab text. Such ids are defined once, under the kind where they are
// first met, and the other kinds refer to that name.

namespace ids {

// Windows -------------------------------------------------------------------
namespace window {
/// The main frame. Also its title (string), icon, menu and accelerator table.
inline constexpr unsigned long mainFrame = 4096;
/// The converter panel, the main frame's client.
inline constexpr unsigned long converterPanel = 4098;

// The status line below the main frame's client and its three cells.
inline constexpr unsigned long statusCanvas = 4352;
inline constexpr unsigned long statusHelpCell = 4353;
inline constexpr unsigned long statusMiddleCell = 4354;
inline constexpr unsigned long statusMakerCell = 4355;

// The converter panel's view port, cell grid and controls.
inline constexpr unsigned long viewPort = 8192;
inline constexpr unsigned long fieldCanvas = 8193;
inline constexpr unsigned long categoryLabel = 8208;
inline constexpr unsigned long categoryBox = 8209;
/// The panel's picture; also the bitmap it shows.
inline constexpr unsigned long panelBitmap = 8224;
inline constexpr unsigned long valueLabel = 8240;
inline constexpr unsigned long valueField = 8241;
inline constexpr unsigned long unitLabel = 8256;
inline constexpr unsigned long unitBox = 8257;
inline constexpr unsigned long targetLabel = 8272;
inline constexpr unsigned long targetList = 8273;
inline constexpr unsigned long resultLabel = 8288;
inline constexpr unsigned long resultField = 8289;
/// "Ausführen": the button's window id is the command it sends.
inline constexpr unsigned long executeButton = 8304;

/// The logo window's picture control; also the bitmap it shows.
inline constexpr unsigned long logoPicture = 4225;

/// The window id that a frame's menu bar takes.
inline constexpr unsigned long menuBar = 32773;
} // namespace window

// Commands ------------------------------------------------------------------
namespace command {
// The main menu's commands (menu and accelerator table of the main frame).
inline constexpr unsigned long quit = 5393;          // Datei > Beenden
inline constexpr unsigned long pasteValue = 5410;    // Bearbeiten > Wert > Einfügen
inline constexpr unsigned long selectAllTargets = 5412;
inline constexpr unsigned long deselectAllTargets = 5413;
inline constexpr unsigned long cutResults = 5415;
inline constexpr unsigned long copyResults = 5416;
inline constexpr unsigned long deleteResults = 5417;
inline constexpr unsigned long searchUnit = 5424;    // Bearbeiten > Einheit suchen
inline constexpr unsigned long showPrefixes = 5441;  // Extras > Dezimalvorsätze
inline constexpr unsigned long showSiUnits = 5442;   // Extras > SI-Basiseinheiten
inline constexpr unsigned long showConstants = 5443; // Extras > Fundamentalkonstanten
inline constexpr unsigned long defaultSize = 5457;   // Fenster > Standardgröße
inline constexpr unsigned long productInformation = 5476; // Hilfe > Produktinformation

/// The converter panel's "Ausführen".
inline constexpr unsigned long execute = window::executeButton;

// The dialogs' buttons: a push button sends its window id as its command.
/// "OK" of a dialog.
inline constexpr unsigned long ok = 1;
/// "Abbrechen" of a dialog; also what Esc sends to a dialog.
inline constexpr unsigned long cancel = 2;
/// "Suchen" of the search dialog.
inline constexpr unsigned long search = 257;
} // namespace command

/// The window system's own commands of frames.
namespace systemCommand {
inline constexpr unsigned long close = 32772;
inline constexpr unsigned long keysHelp = 32786;
inline constexpr unsigned long helpIndex = 32787;
inline constexpr unsigned long extendedHelp = 32788;
} // namespace systemCommand

// Menus ---------------------------------------------------------------------
namespace menu {
/// The main frame's menu bar.
inline constexpr unsigned long main = window::mainFrame;

// Its submenus, which send no command.
inline constexpr unsigned long fileMenu = 5392;       // ~Datei
inline constexpr unsigned long editMenu = 5408;       // ~Bearbeiten
inline constexpr unsigned long valueMenu = 5409;      // ~Wert
inline constexpr unsigned long targetsMenu = 5411;    // ~Gesuchte Einheit(en)
inline constexpr unsigned long resultsMenu = 5414;    // ~Umrechnung(en)
inline constexpr unsigned long extrasMenu = 5440;     // ~Extras
inline constexpr unsigned long windowMenu = 5456;     // ~Fenster
inline constexpr unsigned long helpMenu = 5472;       // ~Hilfe
/// The id of every separator.
inline constexpr unsigned long separator = 65535;
} // namespace menu

/// The main frame's accelerator table.
namespace acceleratorTable {
inline constexpr unsigned long main = window::mainFrame;
}

// Help ----------------------------------------------------------------------
namespace help {
inline constexpr unsigned long mainTable = 4608;
inline constexpr unsigned long mainSubtable = 4609;
/// An id of the help subtable that no window or menu item carries.
inline constexpr unsigned long unusedEntry = 5376;
} // namespace help

/// Panels of the help library metrona.hlp.
namespace helpPanel {
inline constexpr unsigned long mainWindow = 100; // also the extended help
inline constexpr unsigned long unusedEntry = 110;
inline constexpr unsigned long converterPanel = 120;
inline constexpr unsigned long keys = 200;
} // namespace helpPanel

// String table --------------------------------------------------------------
namespace string {
/// The main window's title "Metrona 1.21".
inline constexpr unsigned long mainTitle = window::mainFrame;
}

// Pictures ------------------------------------------------------------------
namespace bitmap {
inline constexpr unsigned long logo = window::logoPicture;   // 400 × 300
inline constexpr unsigned long panel = window::panelBitmap;  // 72 × 72
inline constexpr unsigned long smallLogo = 3001;              // 140 × 105
} // namespace bitmap

namespace icon {
inline constexpr unsigned long main = window::mainFrame;
}

// Dialog templates ------------------------------------------------------------
namespace dialog {
/// The logo window, and its static picture item.
inline constexpr unsigned long logo = 4224;
inline constexpr unsigned long logoPictureItem = 101;

/// The search dialog and its items ("Suchen" is command::search,
/// "Abbrechen" command::cancel).
inline constexpr unsigned long search = 256;
inline constexpr unsigned long searchGroup = 260;
inline constexpr unsigned long searchField = 261;

/// The product information dialog and its items ("~OK" is command::ok).
inline constexpr unsigned long about = 4112;
inline constexpr unsigned long aboutPicture = 101;
inline constexpr unsigned long aboutDescription = 102;
inline constexpr unsigned long aboutVersion = 103;

/// The three reference dialogs; each one's notebook control has the
/// dialog's id plus 3.
inline constexpr unsigned long prefixes = 4128;
inline constexpr unsigned long prefixNotebook = 4131;
inline constexpr unsigned long siUnits = 4144;
inline constexpr unsigned long siNotebook = 4147;
inline constexpr unsigned long constants = 4176;
inline constexpr unsigned long constantsNotebook = 4179;
/// The items of the notebook pages (group boxes and texts), which no code
/// refers to one by one.
inline constexpr unsigned long pageItem = 65535;
} // namespace dialog

/// The notebook pages. A page's id names its dialog template and the
/// string-table entry of its tab text (which is also its status text).
namespace page {
inline constexpr unsigned long largeNumbers = 4132;   // große Zahlen
inline constexpr unsigned long smallNumbers = 4133;   // kleine Zahlen
inline constexpr unsigned long length = 4148;         // Länge
inline constexpr unsigned long mass = 4149;           // Masse
inline constexpr unsigned long time = 4150;           // Zeit
inline constexpr unsigned long current = 4151;        // Stromstärke
inline constexpr unsigned long temperature = 4152;    // Temperatur
inline constexpr unsigned long amount = 4153;         // Stoffmenge
inline constexpr unsigned long luminousIntensity = 4160; // Lichtstärke
inline constexpr unsigned long lengths = 4180;        // Längen
inline constexpr unsigned long masses = 4181;         // Massen
inline constexpr unsigned long charges = 4182;        // Ladungen
inline constexpr unsigned long fieldConstants = 4183; // Feldkonstanten
inline constexpr unsigned long magneticMoments = 4184; // Magnet. Momente
inline constexpr unsigned long thermodynamics = 4185; // Thermodynamik
inline constexpr unsigned long others = 4192;         // Sonstige
} // namespace page

} // namespace ids

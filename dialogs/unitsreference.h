#pragma once
// The reference notebooks of the Extras menu: UnitsPrefix (the decimal
// prefixes), UnitsSi (the SI base units) and UnitsConst (the fundamental
// constants). Each is a modal dialog that holds a notebook of static pages
// and ends its modal run with 1 when "OK" is pressed. The three follow one
// pattern, UnitsReferenceDialog, and differ only in their resources: a
// dialog template with a notebook control, and per page a dialog template
// and a string-table entry with the page's tab and status text.

#include "iframewindow.h"
#include "ihandler.h"
#include "ids.h"
#include "inotebook.h"
#include "iresourcelibrary.h"

#include <array>
#include <cstddef>
#include <utility>

/// The resources of a reference notebook.
template <std::size_t PageCount> struct UnitsReferenceBook {
  /// The dialog template.
  unsigned long dialog;
  /// Its notebook control.
  unsigned long notebook;
  /// The pages in their order: each id names the page's dialog template
  /// and the string-table entry of its tab text, which is also its status
  /// text.
  std::array<unsigned long, PageCount> pages;
};

namespace referenceBooks {

inline constexpr UnitsReferenceBook<2> prefixes{
    ids::dialog::prefixes,
    ids::dialog::prefixNotebook,
    {ids::page::largeNumbers, ids::page::smallNumbers},
};

inline constexpr UnitsReferenceBook<7> siUnits{
    ids::dialog::siUnits,
    ids::dialog::siNotebook,
    {ids::page::length, ids::page::mass, ids::page::time, ids::page::current,
     ids::page::temperature, ids::page::amount, ids::page::luminousIntensity},
};

inline constexpr UnitsReferenceBook<7> constants{
    ids::dialog::constants,
    ids::dialog::constantsNotebook,
    {ids::page::lengths, ids::page::masses, ids::page::charges, ids::page::fieldConstants,
     ids::page::magneticMoments, ids::page::thermodynamics, ids::page::others},
};

} // namespace referenceBooks

/// A reference notebook dialog built from the resources of Book.
template <const auto &Book> class UnitsReferenceDialog : public IFrameWindow, public ICommandHandler {
public:
  /// Builds the dialog from its resources with parent and owner and shows
  /// it, its first page on top. Throws an IException when a resource is
  /// missing (a page without its template is an empty page, though); what
  /// was built by then is destroyed.
  UnitsReferenceDialog(IWindow *parent, IWindow *owner)
      : UnitsReferenceDialog(parent, owner, std::make_index_sequence<pageCount>()) {}
  /// Destroys the pages from the last to the first, the notebook, the
  /// handler and the dialog window.
  ~UnitsReferenceDialog() override = default;

  /// "OK" dismisses the dialog with 1; any other command is not handled.
  bool handleCommand(ICommandEvent &event) override {
    if (event.commandId() != ids::command::ok)
      return false;
    dismiss(ids::command::ok);
    return true;
  }

private:
  static constexpr std::size_t pageCount = Book.pages.size();

  template <std::size_t... Page>
  UnitsReferenceDialog(IWindow *parent, IWindow *owner, std::index_sequence<Page...>)
      : IFrameWindow(Book.dialog, IFrameWindow::dialogResource, parent, owner), ICommandHandler(),
        notebook(Book.notebook, this),
        // Every page is built before the first one is added.
        pages{{IFrameWindow(Book.pages[Page], IFrameWindow::dialogResource, &notebook,
                            &notebook)...}} {
    ICommandHandler::handleEventsFor(this);

    using Settings = INotebook::PageSettings;
    Settings settings(Settings::majorTab | Settings::autoPageSize | Settings::statusTextOn);
    const IResourceLibrary library;
    for (std::size_t page = 0; page < pageCount; ++page) {
      settings.setTabText(library.loadString(Book.pages[page]));
      settings.setStatusText(library.loadString(Book.pages[page]));
      notebook.addLastPage(settings, &pages[page]);
    }
    show();
  }

  INotebook notebook;
  std::array<IFrameWindow, pageCount> pages;
};

using UnitsPrefix = UnitsReferenceDialog<referenceBooks::prefixes>;
using UnitsSi = UnitsReferenceDialog<referenceBooks::siUnits>;
using UnitsConst = UnitsReferenceDialog<referenceBooks::constants>;

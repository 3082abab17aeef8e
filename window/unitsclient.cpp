#include "unitsclient.h"

#include "ibitmapcontrol.h"
#include "icolor.h"
#include "icombobox.h"
#include "ids.h"
#include "ientryfield.h"
#include "ifont.h"
#include "ilistbox.h"
#include "imessagebox.h"
#include "imulticellcanvas.h"
#include "imultilineedit.h"
#include "ipushbutton.h"
#include "istatictext.h"
#include "iviewport.h"

#include <algorithm>

namespace {

namespace id = ids::window;

/// A modal error box of the panel.
void showError(const IString &title, const IString &text) {
  showMessage(title, text, IMessageBox::errorIcon);
}

bool isSignedDigits(const IString &text) {
  return text.isDigits() || UnitsClient::isNegativeInteger(text);
}

std::int32_t held(std::int32_t count, std::int32_t available) {
  return std::max<std::int32_t>(0, std::min(count, available));
}

// The result field shows at most this many characters of a symbol, the end
// of a longer one replaced by "…", as the lists do with names.
constexpr auto longestShownSymbol = static_cast<std::size_t>(IControl::longestShownText);

// The symbol of a unit name: the text between the first "(" and the first
// ")"; none when the first ")" is missing or stands before the first "(".
IString symbolOf(const IString &name) {
  const std::size_t open = name.indexOf(QChar(u'('));
  const std::size_t close = name.indexOf(QChar(u')'));
  if (close <= open)
    return IString();
  // One character more than is shown tells that the symbol is longer.
  const std::size_t length = std::min(close - open - 1, longestShownSymbol + 1);
  return name.subString(open + 1, length).shortened(longestShownSymbol);
}

} // namespace

UnitsClient::UnitsClient(unsigned long id, IWindow *parent, IWindow *owner)
    : ISplitCanvas(id, parent, owner), m_database("metrona.unt"), m_categoryName("0"),
      m_unitName("0") {
  m_viewPort = new IViewPort(id::viewPort, this, this);
  m_viewPort->setAutoDeleteObject();
  m_fieldCanvas = new IMultiCellCanvas(id::fieldCanvas, m_viewPort, m_viewPort);
  m_fieldCanvas->setAutoDeleteObject();
  m_fieldCanvas->setBackgroundColor(IColor(IColor::paleGray));

  ICommandHandler::handleEventsFor(this);
  ISelectHandler::handleEventsFor(m_fieldCanvas);

  createControls(m_fieldCanvas, m_fieldCanvas);

  // The categories in ascending order. The count is read once more after the
  // names; never more names are taken than the array holds.
  const IString *names = m_database.readCategories();
  const std::int32_t namesHeld = m_database.categoryCount();
  const std::int32_t count = m_database.readCategoryCount();
  m_categoryBox->removeAll();
  for (std::int32_t i = 0; i < held(count, namesHeld); ++i)
    m_categoryBox->addAscending(names[i]);

  // Selecting the first category runs the selection hook before select()
  // returns: it fills the unit box and the target list and selects the
  // first unit.
  try {
    m_categoryBox->select(0);
  } catch (...) {
    showError("Kategorie - Ausnahmebedingung", "Erster Eintrag kann nicht ausgewählt werden!");
  }

  setFocus();
  show();
}

UnitsClient::~UnitsClient() {
  // The controls go with the panel's window after this object's own parts;
  // no notification of theirs may reach these handlers any more.
  ISelectHandler::stopHandlingEventsFor(m_fieldCanvas);
  ICommandHandler::stopHandlingEventsFor(this);
}

void UnitsClient::createControls(IMultiCellCanvas *canvas, IWindow *owner) {
  const IFont font("Helv", 8);
  // Each control goes with its window, gets the panel's font and its text,
  // and then takes its cell (column, row, columns, rows).
  const auto label = [&](unsigned long id, const IString &text) {
    auto *control = new IStaticText(id, canvas, owner);
    control->setAutoDeleteObject();
    control->setFont(font);
    control->setText(text);
    return control;
  };
  const auto comboBox = [&](unsigned long id) {
    auto *control =
        new IComboBox(id, canvas, owner, {}, IComboBox::dropDownType | IComboBox::visible);
    control->setAutoDeleteObject();
    control->setFont(font);
    return control;
  };

  m_categoryLabel = label(id::categoryLabel, "Kategorie:");
  canvas->addToCell(m_categoryLabel, 3, 2, 1, 1);

  m_categoryBox = comboBox(id::categoryBox);
  canvas->addToCell(m_categoryBox, 4, 2, 2, 5);

  m_panelBitmap = new IBitmapControl(id::panelBitmap, canvas, owner, ids::bitmap::panel);
  m_panelBitmap->setAutoDeleteObject();
  canvas->addToCell(m_panelBitmap, 15, 2, 1, 1);

  m_valueLabel = label(id::valueLabel, "Wert:");
  canvas->addToCell(m_valueLabel, 3, 4, 1, 1);

  m_valueField = new IEntryField(id::valueField, canvas, owner);
  m_valueField->setAutoDeleteObject();
  m_valueField->setFont(font);
  m_valueField->setText("1");
  canvas->addToCell(m_valueField, 4, 4, 2, 1);

  m_unitLabel = label(id::unitLabel, "Einheit:");
  canvas->addToCell(m_unitLabel, 3, 6, 1, 1);

  m_unitBox = comboBox(id::unitBox);
  canvas->addToCell(m_unitBox, 4, 6, 2, 8);

  m_targetLabel = label(id::targetLabel, "Gesuchte Einheit(en):");
  canvas->addToCell(m_targetLabel, 3, 9, 2, 1);

  m_targetList = new IListBox(id::targetList, canvas, owner, {},
                              IListBox::defaultStyle() | IListBox::multipleSelect);
  m_targetList->setAutoDeleteObject();
  m_targetList->setFont(font);
  canvas->addToCell(m_targetList, 3, 11, 3, 17);

  m_resultLabel = label(id::resultLabel, "Umrechnung(en):");
  canvas->addToCell(m_resultLabel, 9, 4, 1, 1);

  m_resultField = new IMultiLineEdit(id::resultField, canvas, owner);
  m_resultField->setAutoDeleteObject();
  m_resultField->setFont(font);
  m_resultField->setReadOnly();
  canvas->addToCell(m_resultField, 9, 6, 7, 26);

  m_executeButton = new IPushButton(ids::command::execute, canvas, owner);
  m_executeButton->setAutoDeleteObject();
  m_executeButton->setFont(font);
  m_executeButton->setText("Ausführen");
  canvas->addToCell(m_executeButton, 3, 30, 3, 2);
}

bool UnitsClient::handleSelection(IControlEvent &event) {
  switch (event.controlId()) {
  case id::categoryBox: {
    m_categoryName = m_categoryBox->itemText(m_categoryBox->selection());
    const IString *units = m_database.readUnits(m_categoryName);
    const std::int32_t unitsHeld = m_database.unitCount();
    const std::int32_t count = m_database.readUnitCount(m_categoryName);
    m_unitBox->removeAll();
    m_targetList->removeAll();
    for (std::int32_t i = 0; i < held(count, unitsHeld); ++i) {
      m_unitBox->addAscending(units[i]);
      m_targetList->addAscending(units[i]);
    }
    // Runs this hook for the unit box before it returns.
    try {
      m_unitBox->select(0);
    } catch (...) {
      showError("Einheit - Ausnahmebedingung", "Erster Eintrag kann nicht ausgewählt werden!");
    }
    m_resultField->removeAll();
    return true;
  }
  case id::unitBox:
    m_unitName = m_unitBox->itemText(m_unitBox->selection());
    m_resultField->removeAll();
    return true;
  default:
    return false; // the target list's selections change nothing
  }
}

bool UnitsClient::handleCommand(ICommandEvent &event) {
  if (event.commandId() != ids::command::execute)
    return true;
  if (m_targetList->selection() == IListBox::notFound) {
    showError("Ausführen", "Es wurde keine gesuchte Einheit ausgewählt!");
    return true;
  }
  if (isInvalidValue()) {
    showError("Ausführen", "Der eingegebene Wert ist ungültig!");
    return true;
  }

  // The arrays of this request are freed at its end, also when a step
  // throws.
  struct RequestArrays {
    UnitsClient &client;
    ~RequestArrays() { client.releaseRequestArrays(); }
  } release{*this};

  const std::int32_t first = m_database.readUnitCount(m_categoryName);
  m_targetNames = new IString[static_cast<std::size_t>(first)];
  m_targetSlots = first;
  const double v = readValue();
  const std::int32_t second = m_database.readUnitCount(m_categoryName);
  if (second > first) {
    // The conversion reads one target slot per unit of the count it was
    // given last; the file grew between the reads, so the slots grow too
    // (the new ones empty) rather than be read past their end.
    delete[] m_targetNames;
    m_targetNames = new IString[static_cast<std::size_t>(second)];
    m_targetSlots = second;
  }
  collectTargets(second);
  m_database.convert(m_categoryName, m_unitName, m_targetNames, v);
  m_resultSlots = second;
  m_resultField->removeAll();
  writeResults();
  return true;
}

void UnitsClient::releaseRequestArrays() {
  m_database.releaseResults();
  m_resultSlots = 0;
  delete[] m_targetNames;
  m_targetNames = nullptr;
  m_targetSlots = 0;
}

bool UnitsClient::isInvalidValue() const {
  const IString text = m_valueField->text();
  const std::size_t point = text.indexOf(QChar(u'.'));
  std::size_t exponent = text.indexOf(QChar(u'e'));
  if (exponent == 0)
    exponent = text.indexOf(QChar(u'E'));

  if (point != 0) {
    if (!isSignedDigits(text.subString(1, point - 1)))
      return true;
    if (text.subString(point + 1).isDigits())
      return false;
    if (exponent == 0)
      return true;
    // The exponent letter lies after the point: before it, the part before
    // the point would not have been digits.
    if (!text.subString(point + 1, exponent - point - 1).isDigits())
      return true;
    return !isSignedDigits(text.subString(exponent + 1));
  }
  if (exponent != 0)
    return !(isSignedDigits(text.subString(1, exponent - 1)) &&
             isSignedDigits(text.subString(exponent + 1)));
  return !isSignedDigits(text);
}

bool UnitsClient::isNegativeInteger(IString text) {
  return text.charAt(1) == QChar(u'-') && text.subString(2).isDigits();
}

double UnitsClient::readValue() {
  m_value = m_valueField->text().asDouble();
  return m_value;
}

IString *UnitsClient::collectTargets(int count) {
  for (std::int32_t i = 0; i < held(count, m_targetSlots); ++i) {
    const auto item = static_cast<unsigned long>(i);
    m_targetNames[i] = m_targetList->isSelected(item) ? m_targetList->itemText(item) : IString();
  }
  return m_targetNames;
}

void UnitsClient::writeResults() {
  const std::int32_t count = m_database.readUnitCount(m_categoryName);
  const double *results = m_database.results();
  const std::int32_t written = results ? held(held(count, m_targetSlots), m_resultSlots) : 0;
  for (std::int32_t i = 0; i < written; ++i) {
    const IString &name = m_targetNames[i];
    if (name.isEmpty())
      continue;
    m_resultField->addLineAsLast(IString(results[i]) + IString(" ") + symbolOf(name));
    m_resultField->addLineAsLast(IString());
  }
  m_resultField->setCursorAtEnd();
}

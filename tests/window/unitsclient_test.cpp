/*
 * Tests of the converter panel that UnitsClient builds in the main frame: the lists it fills from
 * the units file, its control layout, its read-error boxes, its handling of very long names, and
 * when its results change. Each test starts the panel on a units text through the PanelTest
 * fixture, then works it with picks, target clicks, typing and execute(). Categories and units are
 * shown in ascending order, not in file order. The unit box's selection is the source unit and the
 * target list's selections are the targets. Results change only on execute(), and a change of
 * category or unit empties them.
 */
#include "ids.h"
#include "panelfixture.h"

#include "ibitmapcontrol.h"
#include "icontrol.h"
#include "ipushbutton.h"
#include "istatictext.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// Categories and units out of order in the file.
const char *const threeCategories = "3\n"
                                    "Zeit\n"
                                    "Länge\n"
                                    "Masse\n"
                                    "<Zeit>\n"
                                    "3\n"
                                    "Sekunde (s),1~0\n"
                                    "Minute (min),60~0\n"
                                    "Stunde (h),3600~0\n"
                                    "<Länge>\n"
                                    "4\n"
                                    "Meter (m),1~0\n"
                                    "Kilometer (km),1000~0\n"
                                    "Zoll (in),0.0254~0\n"
                                    "Ångström (Å),1e-10~0\n"
                                    "<Masse>\n"
                                    "2\n"
                                    "Kilogramm (kg),1~0\n"
                                    "Gramm (g),0.001~0\n";

// The Länge units in ascending order: Ångström comes first, ahead of Kilometer, although the file
// lists it last.
const std::vector<std::string> lengthUnits{"Ångström (Å)", "Kilometer (km)", "Meter (m)",
                                           "Zoll (in)"};

} // namespace

// After sorting, Länge comes first and its first unit is selected. No target is selected, the
// value is "1" and the read-only result is empty.
TEST_F(PanelTest, StartsWithTheFirstCategoryInAscendingOrderAndItsFirstUnit) {
  start(threeCategories);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(items(categoryBox()), (std::vector<std::string>{"Länge", "Masse", "Zeit"}));
  EXPECT_EQ(categoryBox()->selection(), 0u);
  EXPECT_EQ(items(unitBox()), lengthUnits);
  EXPECT_EQ(items(client->targetList()), lengthUnits);
  EXPECT_EQ(unitBox()->selection(), 0u);
  EXPECT_EQ(client->targetList()->selection(), IListBox::notFound);
  EXPECT_EQ(client->valueField()->text(), IString("1"));
  EXPECT_EQ(client->resultField()->text(), IString(""));
  EXPECT_TRUE(client->resultField()->isReadOnly());

  // The source unit is the first in ascending order, not the file's first.
  clickTarget(2);
  // Target 2 is Meter and the source is Ångström, whose factor is 1e-10 against Meter's 1, so 1 Å
  // gives "1e-10 m", ending in CR LF.
  execute();
  EXPECT_EQ(client->resultField()->text(), IString("1e-10 m\r\n"));

  // The accessors hand out the same controls every time.
  EXPECT_EQ(client->valueField(), dynamic_cast<IEntryField *>(control(ids::window::valueField)));
  EXPECT_EQ(client->targetList(), dynamic_cast<IListBox *>(control(ids::window::targetList)));
  EXPECT_EQ(client->resultField(), dynamic_cast<IMultiLineEdit *>(control(ids::window::resultField)));
  // Two calls return the same pointer.
  EXPECT_EQ(client->resultField(), client->resultField());
}

// Five labels, the Ausführen button, the 72 × 72 picture, two combo boxes, the value field, the
// target list and the result field make the twelve controls.
TEST_F(PanelTest, BuildsTheTwelveControlsWithTheirTextsInTheirCells) {
  start(threeCategories);
  struct Expected {
    unsigned long id;
    const char *text;
  };
  const Expected labels[] = {{ids::window::categoryLabel, "Kategorie:"},
                             {ids::window::valueLabel, "Wert:"},
                             {ids::window::unitLabel, "Einheit:"},
                             {ids::window::targetLabel, "Gesuchte Einheit(en):"},
                             {ids::window::resultLabel, "Umrechnung(en):"}};
  for (const Expected &label : labels) {
    auto *text = dynamic_cast<IStaticText *>(control(label.id));
    ASSERT_NE(text, nullptr) << label.id;
    EXPECT_EQ(text->text(), IString(label.text));
    // All labels use an 8-point font.
    EXPECT_EQ(text->widget()->font().pointSize(), 8);
  }
  auto *button = dynamic_cast<IPushButton *>(control(ids::window::executeButton));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), IString("Ausführen"));
  ASSERT_NE(dynamic_cast<IBitmapControl *>(control(ids::window::panelBitmap)), nullptr);
  EXPECT_EQ(control(ids::window::panelBitmap)->size(), (ISize{72, 72}));

  // The grid: the labels in column 3 left of the boxes and the field, the
  // picture top right, the result field right of the target list.
  const auto at = [this](unsigned long id) { return control(id)->position(); };
  // The labels, the execute button and the target list share one left edge, and the combo boxes
  // and the value field share another to the right of it.
  EXPECT_EQ(at(ids::window::categoryLabel).x, at(ids::window::valueLabel).x);
  EXPECT_EQ(at(ids::window::categoryLabel).x, at(ids::window::executeButton).x);
  EXPECT_EQ(at(ids::window::categoryLabel).x, at(ids::window::targetList).x);
  EXPECT_LT(at(ids::window::categoryLabel).x, at(ids::window::categoryBox).x);
  EXPECT_EQ(at(ids::window::categoryBox).x, at(ids::window::valueField).x);
  EXPECT_EQ(at(ids::window::categoryBox).x, at(ids::window::unitBox).x);
  // Each label's top matches its box's top, and the value and result labels share a row.
  EXPECT_EQ(at(ids::window::categoryLabel).y, at(ids::window::categoryBox).y); // the box's entry part at the top of its cells
  EXPECT_EQ(at(ids::window::unitLabel).y, at(ids::window::unitBox).y);
  EXPECT_EQ(at(ids::window::valueLabel).y, at(ids::window::resultLabel).y);
  EXPECT_EQ(at(ids::window::resultLabel).x, at(ids::window::resultField).x);
  // The result field starts strictly to the right of the target list's right edge.
  EXPECT_GT(at(ids::window::resultField).x, at(ids::window::targetList).x + control(ids::window::targetList)->size().width);
  // The picture's right edge, x + 72, lines up with the result field's right edge.
  EXPECT_EQ(at(ids::window::panelBitmap).x + 72, at(ids::window::resultField).x + control(ids::window::resultField)->size().width);
  EXPECT_LT(at(ids::window::targetList).y + control(ids::window::targetList)->size().height, at(ids::window::executeButton).y);

  // Everything fits into the frame of 580 × 500: no scroll bar.
  const IWindow *viewPort = control(ids::window::viewPort);
  const IWindow *canvas = control(ids::window::fieldCanvas);
  // The view port fills the client and the canvas fills the view port, so no scrolling is needed;
  // the button's bottom lies inside the canvas.
  EXPECT_EQ(viewPort->size(), client->size());
  EXPECT_EQ(canvas->size(), viewPort->size());
  EXPECT_LE(at(ids::window::executeButton).y + control(ids::window::executeButton)->size().height, canvas->size().height);
  // The canvas background is the grey RGB(204, 204, 204).
  EXPECT_EQ(canvas->widget()->palette().color(QPalette::Window), QColor(204, 204, 204));
}

// Without a units file the two boxes name the category count; all three lists stay empty, the
// value keeps "1", and the frame is still shown.
TEST_F(PanelTest, AMissingUnitsFileShowsTwoReadErrorsAndThenTheCategoryBox) {
  start(nullptr);
  EXPECT_EQ(boxes.boxes(), unusableCountBoxes("Kategorie"));
  EXPECT_EQ(categoryBox()->count(), 0u);
  EXPECT_EQ(unitBox()->count(), 0u);
  EXPECT_EQ(client->targetList()->count(), 0u);
  EXPECT_EQ(client->valueField()->text(), IString("1"));
  EXPECT_EQ(client->resultField()->text(), IString(""));
  EXPECT_TRUE(frame.isVisible());

  // The panel keeps running: a request asks for a target first.
  boxes.clear();
  // With no target selected, execute() reports the missing target instead of converting.
  execute();
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{errorBox(
                               "Ausführen", "Es wurde keine gesuchte Einheit ausgewählt!")}));
}

// Länge's count line "vier" has no digits, so the two boxes name the unit count, while the
// category box is still filled.
TEST_F(PanelTest, ACategoryWithABadCountLineShowsTwoReadErrorsAndThenTheUnitBox) {
  start("2\n"
        "Länge\n"
        "Zeit\n"
        "<Länge>\n"
        "vier\n"
        "Meter (m),1~0\n"
        "<Zeit>\n"
        "1\n"
        "Sekunde (s),1~0\n");
  EXPECT_EQ(boxes.boxes(), unusableCountBoxes("Einheit"));
  EXPECT_EQ(unitBox()->count(), 0u);
  EXPECT_EQ(client->targetList()->count(), 0u);

  boxes.clear();
  // Index 1 of the sorted categories is Zeit, whose count line is valid, so it loads without a
  // box.
  pick(categoryBox(), 1);
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(items(unitBox()), (std::vector<std::string>{"Sekunde (s)"}));
}

TEST_F(PanelTest, ACountBeyondTheLinesOfTheFileIsReportedAndTheProgramRunsOn) {
  // The 15 bytes "2147483647", CR LF, "A", CR LF.
  start("2147483647\nA\n");
  // A count of 2147483647 against a file of two lines is reported rather than read line by line.
  EXPECT_EQ(boxes.boxes(), unusableCountBoxes("Kategorie"));
  EXPECT_EQ(categoryBox()->count(), 0u);

  // The unit count of the category picked.
  client.reset();
  boxes.clear();
  // The unusable unit count belongs to Zeit only. No box appears at start, so a category's unit
  // count is checked when that category is picked, not when the file is first read.
  start("2\nLänge\nZeit\n<Länge>\n1\nMeter (m),1~0\n<Zeit>\n2147483647\nSekunde (s),1~0\n");
  EXPECT_TRUE(boxes.boxes().empty());
  pick(categoryBox(), 1);
  EXPECT_EQ(boxes.boxes(), unusableCountBoxes("Einheit"));
  EXPECT_EQ(unitBox()->count(), 0u);
  EXPECT_EQ(client->targetList()->count(), 0u);
  EXPECT_TRUE(frame.isVisible());
}

TEST_F(PanelTest, NamesOfMillionsOfCharactersAreShownCutAndUsedWhole) {
  // 3 << 20 makes 3,145,728 letters, far beyond what any control shows.
  const std::string category = "Länge " + std::string(3 << 20, 'g');
  const std::string unit = "Riesig (" + std::string(3 << 20, 'r') + ")";
  const std::string file = "2\n" + category + "\nZeit\n<Zeit>\n1\nSekunde (s),1~0\n<" + category +
                           ">\n2\nMeter (m),1~0\n" + unit + ",2~0\n";
  start(file.c_str());
  EXPECT_TRUE(boxes.boxes().empty());
  // The category's whole name finds its block: its units fill the lists.
  EXPECT_EQ(categoryBox()->itemText(0).toUtf8(), category);
  // The header line carries the whole long name, and matching it loads Meter and the huge unit.
  EXPECT_EQ(items(unitBox()), (std::vector<std::string>{"Meter (m)", unit}));
  EXPECT_EQ(items(client->targetList()), (std::vector<std::string>{"Meter (m)", unit}));
  // No control shows the whole of either.
  constexpr int longest = IControl::longestShownText;
  // Both the list item and the combo box's edit line hold exactly IControl::longestShownText
  // characters.
  auto *qcategories = qobject_cast<QComboBox *>(categoryBox()->widget());
  EXPECT_EQ(qcategories->itemText(0).size(), longest);
  EXPECT_EQ(qcategories->lineEdit()->text().size(), longest);
  EXPECT_EQ(qobject_cast<QComboBox *>(unitBox()->widget())->itemText(1).size(), longest);

  // The result shows the symbol cut too: 1 m is 0.5 of the huge unit.
  clickTarget(1);
  execute();
  EXPECT_EQ(client->resultField()->text(),
            IString("0.5 " + std::string(longest - 1, 'r') + "…\r\n"));
  EXPECT_TRUE(boxes.boxes().empty());
}

// 300 + 2 + 280 + 1 = 583 characters, shown whole in both lists, so this name lies within
// IControl::longestShownText.
TEST_F(PanelTest, NamesAndSymbolsOfAFewHundredCharactersAreShownAndWrittenWhole) {
  const std::string symbol(280, 's');
  const std::string unit = std::string(300, 'n') + " (" + symbol + ")";
  start(("1\nLänge\n<Länge>\n2\nMeter (m),1~0\n" + unit + ",2~0\n").c_str());
  EXPECT_EQ(qobject_cast<QComboBox *>(unitBox()->widget())->itemText(1).toStdString(), unit);
  EXPECT_EQ(qobject_cast<QListWidget *>(client->targetList()->widget())->item(1)->text().toStdString(),
            unit);
  clickTarget(1);
  execute();
  // "Kopieren" hands out what the result field holds: the file's symbol.
  EXPECT_EQ(client->resultField()->text(), IString("0.5 " + symbol + "\r\n"));
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(PanelTest, ACategoryChangeRefillsBothListsAndEmptiesTheResults) {
  start(threeCategories);
  clickTarget(1);
  execute();
  ASSERT_FALSE(client->resultField()->text().isEmpty());

  // Zeit is index 2 after sorting. Both lists refill in order, the first unit (Minute) becomes the
  // source, the targets are cleared and the result is emptied.
  pick(categoryBox(), 2); // Zeit
  EXPECT_EQ(categoryBox()->selection(), 2u);
  const std::vector<std::string> timeUnits{"Minute (min)", "Sekunde (s)", "Stunde (h)"};
  EXPECT_EQ(items(unitBox()), timeUnits);
  EXPECT_EQ(items(client->targetList()), timeUnits);
  EXPECT_EQ(unitBox()->selection(), 0u);
  EXPECT_EQ(client->targetList()->selection(), IListBox::notFound);
  EXPECT_EQ(client->resultField()->text(), IString(""));
  EXPECT_TRUE(boxes.boxes().empty());

  // The new category and its first unit are the request's: 1 min is 60 s.
  clickTarget(1);
  execute();
  // The source is Minute and target 1 is Sekunde: 1 × 60 / 1 gives 60 s.
  EXPECT_EQ(client->resultField()->text(), IString("60 s\r\n"));
}

TEST_F(PanelTest, AUnitChangeSetsTheSourceUnitAndEmptiesTheResultsOnly) {
  start(threeCategories);
  clickTarget(2); // Meter
  execute();
  ASSERT_FALSE(client->resultField()->text().isEmpty());

  // Kilometer is index 1 in lengthUnits. Only the result empties; the Meter target stays selected,
  // so execute() gives 1 km = 1000 m.
  pick(unitBox(), 1); // Kilometer
  EXPECT_EQ(client->resultField()->text(), IString(""));
  EXPECT_TRUE(client->targetList()->isSelected(2)); // the targets stay
  EXPECT_EQ(items(unitBox()), lengthUnits);
  execute();
  EXPECT_EQ(client->resultField()->text(), IString("1000 m\r\n"));
}

TEST_F(PanelTest, TargetSelectionsAndTypingInTheBoxesChangeNothing) {
  start(threeCategories);
  clickTarget(2);
  execute();
  const IString results = client->resultField()->text();
  // Clicking a target twice changes the selections but leaves the result as it was until
  // execute().
  clickTarget(0);
  clickTarget(0);
  EXPECT_EQ(client->resultField()->text(), results);

  // Typing a category's name and Enter leave the category and its units.
  auto *edit = qobject_cast<QComboBox *>(categoryBox()->widget())->lineEdit();
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "Zeit");
  // Return in the category box's edit line neither selects Zeit nor adds an item: the selection
  // stays 0 and the count stays 3.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(categoryBox()->selection(), 0u);
  EXPECT_EQ(items(unitBox()), lengthUnits);
  EXPECT_EQ(client->resultField()->text(), results);
  EXPECT_EQ(categoryBox()->count(), 3u);
}

TEST_F(PanelTest, EnterOrLeavingTheEntryPartOfABoxSelectsNothing) {
  start(threeCategories);
  // Index 2 is Meter in both the unit box and the target list; the value is 5, so the result is 5
  // m.
  pick(unitBox(), 2); // Meter
  clickTarget(2);     // Meter
  typeValue("5");
  execute();
  ASSERT_EQ(client->resultField()->text(), IString("5 m\r\n"));

  // Typed text is shown but not used: neither Enter (either key) nor moving
  // on with Tab makes the typed item the box's selection.
  const std::pair<Qt::Key, const char *> keys[] = {
      {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Tab, "Tab"}};
  // For each key, typed text in either box is left unused: the selections, the lists and the
  // result stay, and execute() still uses Meter.
  for (const auto &[key, name] : keys) {
    typeInto(categoryBox(), "Zeit");
    press(key);
    EXPECT_EQ(categoryBox()->selection(), 0u) << name;
    EXPECT_EQ(items(unitBox()), lengthUnits) << name;
    EXPECT_EQ(items(client->targetList()), lengthUnits) << name;
    EXPECT_TRUE(client->targetList()->isSelected(2)) << name;

    typeInto(unitBox(), "Kilometer (km)");
    press(key);
    EXPECT_EQ(unitBox()->selection(), 2u) << name;
    EXPECT_EQ(client->resultField()->text(), IString("5 m\r\n")) << name;
    execute();
    EXPECT_EQ(client->resultField()->text(), IString("5 m\r\n")) << name; // not 5000 m
  }
  EXPECT_EQ(categoryBox()->count(), 3u);
  EXPECT_EQ(unitBox()->count(), 4u);
  EXPECT_TRUE(boxes.boxes().empty());

  // A pick in the list still selects.
  pick(unitBox(), 1); // Kilometer
  execute();
  EXPECT_EQ(client->resultField()->text(), IString("5000 m\r\n"));
}

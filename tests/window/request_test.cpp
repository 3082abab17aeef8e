#include "ids.h"
#include "panelfixture.h"

#include <QPlainTextEdit>
#include <gmock/gmock.h>

namespace {

const char *const lengths = "1\n"
                            "Länge\n"
                            "<Länge>\n"
                            "5\n"
                            "Meter (m),1~0\n"
                            "Kilometer (km),1000~0\n"
                            "Zoll (in),0.0254~0\n"
                            "Null (z),0~0\n"
                            "Yard (yd),0.9144~0\n";
// Sorted: Kilometer (km), Meter (m), Null (z), Yard (yd), Zoll (in); the
// first, Kilometer, is the source unit at start.

} // namespace

TEST_F(PanelTest, ResultsFollowTheListsOrderOneEmptyLineAfterEach) {
  start(lengths);
  clickTarget(4); // Zoll
  clickTarget(1); // Meter
  clickTarget(0); // Kilometer
  typeValue("1.5");
  execute();
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(client->resultField()->text(),
            IString("1.5 km\r\n\r\n1500 m\r\n\r\n59055.1181102362 in\r\n"));
  auto *edit = qobject_cast<QPlainTextEdit *>(client->resultField()->widget());
  EXPECT_TRUE(edit->textCursor().atEnd());

  // Again with the same input: the same text, not added to the old one.
  execute();
  EXPECT_EQ(client->resultField()->text(),
            IString("1.5 km\r\n\r\n1500 m\r\n\r\n59055.1181102362 in\r\n"));
}

TEST_F(PanelTest, InfiniteAndUndefinedResultsAreWrittenAsSuch) {
  start(lengths);
  clickTarget(0); // Kilometer, from Kilometer
  clickTarget(2); // Null: factor 0
  typeValue("1e400");
  execute();
  // Infinity times 0 gives a NaN; the processor decides its sign bit, which
  // the text shows.
  using testing::AnyOf;
  using testing::Eq;
  EXPECT_THAT(client->resultField()->text().toUtf8(),
              AnyOf(Eq("infinity km\r\n\r\nnan z\r\n"), Eq("infinity km\r\n\r\n-nan z\r\n")));
  typeValue("-1e400");
  execute();
  EXPECT_THAT(client->resultField()->text().toUtf8(),
              AnyOf(Eq("-infinity km\r\n\r\nnan z\r\n"),
                    Eq("-infinity km\r\n\r\n-nan z\r\n")));
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(PanelTest, TheSymbolIsTheTextBetweenTheFirstParentheses) {
  start("1\n"
        "Volumen\n"
        "<Volumen>\n"
        "6\n"
        "Kubikmeter (m3),1~0\n"
        "Liter (l) (dm3),0.001~0\n"
        "Leer (),1~0\n"
        "Ohne Klammer,1~0\n"
        "Nur) zu,1~0\n"
        "Verkehrt )x(,1~0\n");
  // Sorted: Kubikmeter (m3), Leer (), Liter (l) (dm3), Nur) zu, Ohne
  // Klammer, Verkehrt )x(.
  for (int i = 1; i <= 5; ++i)
    clickTarget(i);
  execute();
  EXPECT_EQ(client->resultField()->text(),
            IString("1 \r\n\r\n1000 l\r\n\r\n1 Nur\r\n\r\n1 \r\n\r\n1 \r\n"));
}

TEST_F(PanelTest, TheTargetIsCheckedBeforeTheValueAndFailedChecksChangeNothing) {
  start(lengths);
  clickTarget(1);
  execute();
  const IString results = client->resultField()->text();
  clickTarget(1); // none selected now
  typeValue("1,5");
  execute();
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{errorBox(
                               "Ausführen", "Es wurde keine gesuchte Einheit ausgewählt!")}));
  boxes.clear();
  clickTarget(3);
  execute();
  EXPECT_EQ(boxes.boxes(),
            (std::vector<RecordedBox>{errorBox("Ausführen", "Der eingegebene Wert ist ungültig!")}));
  EXPECT_EQ(client->resultField()->text(), results);
  EXPECT_EQ(client->valueField()->text(), IString("1,5"));
}

TEST_F(PanelTest, OtherCommandsReachingThePanelAreHandledAndDoNothing) {
  start(lengths);
  clickTarget(1);
  ICommandEvent other(client.get(), ids::command::pasteValue);
  EXPECT_TRUE(client->dispatch(other));
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(client->resultField()->text(), IString(""));
}

TEST_F(PanelTest, AUnitsFileThatGrowsDuringARequestIsNotReadPastItsSlots) {
  start(lengths);
  clickTarget(1); // Meter
  clickTarget(3); // Yard
  // The count line breaks; while the first read's error box is shown the
  // file is mended, so the later reads count five units where the first
  // counted none.
  rewriteUnits("1\nLänge\n<Länge>\nfünf\n");
  boxes.setWhileShown([this](const IMessageBox::Request &) { rewriteUnits(lengths); });
  execute();
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{readErrorBox()}));
  EXPECT_EQ(client->resultField()->text(), IString("1000 m\r\n\r\n1093.61329833771 yd\r\n"));
}

TEST_F(PanelTest, ACountThatBecomesUnreadableEmptiesTheResults) {
  start(lengths);
  clickTarget(1);
  execute();
  ASSERT_FALSE(client->resultField()->text().isEmpty());
  rewriteUnits("1\nLänge\n<Länge>\nfünf\n");
  execute();
  EXPECT_EQ(boxes.boxes(),
            (std::vector<RecordedBox>{readErrorBox(), readErrorBox(), readErrorBox()}));
  EXPECT_EQ(client->resultField()->text(), IString(""));
}

TEST_F(PanelTest, ACountBeyondTheLinesOfTheFileWrittenBetweenTwoRequests) {
  start(lengths);
  clickTarget(1);
  execute();
  ASSERT_EQ(client->resultField()->text(), IString("1000 m\r\n"));
  std::string huge(lengths);
  huge.replace(huge.find("\n5\n"), 3, "\n2147483647\n");
  rewriteUnits(huge.c_str());
  execute();
  EXPECT_EQ(boxes.boxes(),
            (std::vector<RecordedBox>{readErrorBox(), readErrorBox(), readErrorBox()}));
  EXPECT_EQ(client->resultField()->text(), IString(""));

  // The program runs on: with the file mended, the next request converts.
  boxes.clear();
  rewriteUnits(lengths);
  execute();
  EXPECT_TRUE(boxes.boxes().empty());
  EXPECT_EQ(client->resultField()->text(), IString("1000 m\r\n"));
}

TEST_F(PanelTest, ASourceUnitRenamedInTheFileGivesNoNumbers) {
  start(lengths);
  clickTarget(1); // Meter
  clickTarget(4); // Zoll
  std::string renamed(lengths);
  renamed.replace(renamed.find("Kilometer (km)"), 14, "Kilometer");

  // Renamed before the first request, and after a request that read the
  // source's coefficients.
  rewriteUnits(renamed.c_str());
  execute();
  EXPECT_EQ(client->resultField()->text(), IString("nan m\r\n\r\nnan in\r\n"));
  rewriteUnits(lengths);
  execute();
  EXPECT_EQ(client->resultField()->text(),
            IString("1000 m\r\n\r\n39370.0787401575 in\r\n"));
  rewriteUnits(renamed.c_str());
  execute();
  EXPECT_EQ(client->resultField()->text(), IString("nan m\r\n\r\nnan in\r\n"));
  EXPECT_TRUE(boxes.boxes().empty());
}

// The value texts that a request accepts and those it refuses.
TEST_F(PanelTest, ValueSyntax) {
  start(lengths);
  struct Case {
    const char *text;
    bool valid;
  };
  const Case cases[] = {
      {"12", true},      {"007", true},     {"0", true},       {"-12", true},
      {"-0", true},      {"1.5", true},     {"-1.5", true},    {"1e5", true},
      {"1E5", true},     {"1e-5", true},    {"1E-5", true},    {"1e0005", true},
      {"1.5e3", true},   {"1.5E3", true},   {"1.5e-3", true},  {"-2.25E-07", true},
      {"-1e5", true},    {"1e400", true},   {"", false},       {"-", false},
      {"+1", false},     {"1e+5", false},   {" 1", false},     {"1 ", false},
      {"1 000", false},  {"1,5", false},    {".5", false},     {"-.5", false},
      {"1.", false},     {"1.e5", false},   {"1.2.3", false},  {"1e5.3", false},
      {"1.5e3e", false}, {"1e5E3", false},  {"1E5e3", false},  {"1e", false},
      {"1.5e", false},   {"e5", false},     {"1e-", false},    {"1.5e--3", false},
      {"--1", false},    {"1.-5", false},   {"1.5E", false},   {"½", false},
  };
  for (const Case &c : cases) {
    client->valueField()->setText(c.text);
    EXPECT_EQ(client->isInvalidValue(), !c.valid) << '"' << c.text << '"';
  }
}

TEST(UnitsClient, NegativeWholeNumbers) {
  EXPECT_TRUE(UnitsClient::isNegativeInteger("-0"));
  EXPECT_TRUE(UnitsClient::isNegativeInteger("-123"));
  for (const char *text : {"", "-", "--1", "+1", "12", "-1.5", "-1e5", "- 1"})
    EXPECT_FALSE(UnitsClient::isNegativeInteger(text)) << '"' << text << '"';
}

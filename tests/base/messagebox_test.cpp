#include "iexception.h"
#include "imessagebox.h"
#include "messageboxrecorder.h"

#include <gtest/gtest.h>

TEST(IMessageBox, ExceptionsShowTheirTextWithTheButtonsOfTheirSeverity) {
  MessageBoxRecorder recorder(IMessageBox::retry);
  IMessageBox box;
  box.setTitle("Ausnahmebedingung!");
  EXPECT_EQ(box.show(IException("kaputt", IException::recoverable)), IMessageBox::retry);
  box.show(IException("auch kaputt"));
  ASSERT_EQ(recorder.count(), 2u);
  EXPECT_EQ(recorder.boxes()[0], (RecordedBox{"Ausnahmebedingung!", "kaputt",
                                              IMessageBox::retryCancelButton,
                                              IMessageBox::errorIcon, false, 0}));
  EXPECT_EQ(recorder.boxes()[1], (RecordedBox{"Ausnahmebedingung!", "auch kaputt",
                                              IMessageBox::okButton, IMessageBox::errorIcon,
                                              false, 0}));
}

TEST(IMessageBox, RecorderIsRemovedWithItsScope) {
  IMessageBox::Presenter outer = IMessageBox::setPresenter({});
  int shown = 0;
  IMessageBox::setPresenter([&](const IMessageBox::Request &) {
    ++shown;
    return IMessageBox::ok;
  });
  {
    MessageBoxRecorder recorder;
    IMessageBox().show("a", {});
    EXPECT_EQ(recorder.count(), 1u);
  }
  IMessageBox().show("b", {});
  EXPECT_EQ(shown, 1);
  IMessageBox::setPresenter(std::move(outer));
}

TEST(IMessageBox, WithoutAnyPresenterABoxIsNotShownAndAnswersUnknown) {
  // The units database reports through boxes also where no window system
  // runs (its tests, the fuzz targets).
  IMessageBox::Presenter outer = IMessageBox::setPresenter({});
  int guarded = 0;
  IMessageBox::setShowGuard([&] { ++guarded; });
  EXPECT_EQ(IMessageBox().show("a", {}), IMessageBox::unknown);
  EXPECT_EQ(guarded, 1); // before the box; there was no box to come back from
  IMessageBox::setShowGuard({});
  IMessageBox::setPresenter(std::move(outer));
}

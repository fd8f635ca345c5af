/*
 * Clicks the form's buttons in a fake window and checks what the commands read, write, keep and
 * report. UsedWindow computes once when it is built, so tests start from known texts and a known
 * press state. A click empties the record first, which leaves a test with the trace of its own
 * command. To make an access fail, a test names it in failingAccess, where it stays in force until
 * cleared.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/unit/fake_window.h"
#include "ui/error_text.h"
#include "ui/frm1.h"

namespace {

using namespace ui;
using core::PressState;
using Log = FakeWindow::Log;
using Fields = std::array<std::u16string, 4>;
using Results = std::array<std::u16string, 2>;

const runtime::Project project{Frm1::description(), errorText};

// A window that has already computed once, so that a test can see what a command leaves alone.
class UsedWindow : public FakeWindow {
 public:
  // The constructor's input gives p = (10 + 40) / (2 + 8) = 5, and the forces 5 * 2 * 9.81 = 98.1
  // and 8 * 5 * 9.81 = 392.4.
  static constexpr PressState oldPress{.m1 = 10, .m2 = 40, .S1 = 2, .S2 = 8, .p = 5};
  static inline const Results oldResults{u"98,1", u"392,4"};

  UsedWindow() : FakeWindow(project) { calculate({u"2", u"8", u"10", u"40"}); }

  void calculate(const Fields& typed) {
    // Writes straight into the fake's texts, as typing would, and so leaves no entry in the log.
    std::tie(texts[Txt1], texts[Txt2], texts[Txt3], texts[Txt4]) = std::tuple_cat(typed);
    click(u"Cmd2");
  }

  Fields fields() { return {texts[Txt1], texts[Txt2], texts[Txt3], texts[Txt4]}; }
  Results results() { return {texts[Lbl9], texts[Lbl10]}; }
  PressState press() const { return dynamic_cast<const Frm1&>(form()).press(); }
};

const Log calculateLog{u"get Txt1", u"get Txt2", u"get Txt3",
                       u"get Txt4", u"set Lbl9", u"set Lbl10"};
// At each access the command may hold the form and the control in use, but no control from an
// earlier step.
const Log oneControlAtATime{u"form Txt1", u"form Txt2", u"form Txt3",
                            u"form Txt4", u"form Lbl9", u"form Lbl10"};

TEST(Calculate, ReadsTheFieldsInOrderAndShowsTheForces) {
  UsedWindow window;
  window.calculate({u"5", u"10", u"20", u"30"});
  EXPECT_EQ(window.log, calculateLog);
  EXPECT_EQ(window.holds, oneControlAtATime);
  // 50 / 15 is cut to 3, so the forces are 3 * 5 * 9.81 = 147.15 and 10 * 3 * 9.81 = 294.3.
  EXPECT_EQ(window.press(), (PressState{.m1 = 20, .m2 = 30, .S1 = 5, .S2 = 10, .p = 3}));
  EXPECT_EQ(window.results(), (Results{u"147,15", u"294,3"}));
}

TEST(Calculate, ShowsNoSolutionAndKeepsTheLoadPerArea) {
  UsedWindow window;
  window.calculate({u"5", u"-5", u"3", u"4"});
  EXPECT_EQ(window.log, calculateLog);
  EXPECT_EQ(window.holds, oneControlAtATime);
  // S1 = 5 exceeds m1 = 3, so no division takes place and p is still the 5 of the first
  // calculation.
  EXPECT_EQ(window.press(), (PressState{.m1 = 3, .m2 = 4, .S1 = 5, .S2 = -5, .p = 5}));
  EXPECT_EQ(window.results(), (Results{u"Решения", u"нет"}));
}

TEST(Calculate, StopsAtAFailureAndKeepsWhatWasDone) {
  struct Case {
    const char* name;
    Fields typed;
    // Empty if no access is to fail, since no log entry of an access is empty.
    std::u16string failingAccess;
    std::size_t accesses;
    PressState press;  // m1, m2, S1, S2, p
    std::u16string F1;
  };
  const Fields good{u"5", u"10", u"20", u"30"};
  // Each value is stored as soon as it is converted: with "x" for m1, S1 and S2 are already new
  // while m1 and m2 are still 10 and 40. In the third row S1 exceeds m1, yet the bad m2 is
  // reported, because all four fields are read before that check.
  const std::vector<Case> cases = {
      {"read of m1", good, u"get Txt3", 3, {10, 40, 5, 10, 5}, u"98,1"},
      {"conversion of m1", {u"5", u"10", u"x", u"30"}, u"", 3, {10, 40, 5, 10, 5}, u"98,1"},
      {"m2 before no solution", {u"5", u"1", u"3", u"x"}, u"", 4, {3, 40, 5, 1, 5}, u"98,1"},
      {"empty fields", {}, u"", 4, {0, 0, 0, 0, 5}, u"98,1"},
      {"write of F1", good, u"set Lbl9", 5, {20, 30, 5, 10, 3}, u"98,1"},
      {"write of F2", good, u"set Lbl10", 6, {20, 30, 5, 10, 3}, u"147,15"},
      {"second word", {u"5", u"1", u"3", u"4"}, u"set Lbl10", 6, {3, 4, 5, 1, 5}, u"Решения"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    UsedWindow window;
    window.failingAccess = row.failingAccess;
    window.calculate(row.typed);
    // The one entry more is the error dialog.
    EXPECT_EQ(window.log.size(), row.accesses + 1);
    EXPECT_EQ(window.holds.back(), u"") << "the dialog comes after everything is released";
    EXPECT_EQ(window.press(), row.press);
    EXPECT_EQ(window.fields(), row.typed);
    // F2 is old in every row: its write either fails or is never reached.
    EXPECT_EQ(window.results(), (Results{row.F1, UsedWindow::oldResults[1]}));
  }
}

TEST(Calculate, ExplainsEachErrorAndThenWorksAgain) {
  struct Case {
    const char* name;
    Fields typed;
    std::u16string message;
    std::u16string failingAccess{};
  };
  // One short of the 40 UTF-16 units that a message quotes. "xyz" therefore loses its last two
  // letters, while the emoji, which needs two units, is dropped whole and not split.
  const std::u16string nines(39, u'9');
  // The huge quotient is -2147483648 / -1 = 2147483648, one more than fits. In the last row S1 = 1
  // exceeds an m1 of 0, so the write that fails is that of the words for no solution.
  const std::vector<Case> cases = {
      {"slip", {u" 12кг "}, u"«12кг» — не число."},
      {"long slip", {nines + u"xyz"}, u"«" + nines + u"x…» — не число."},
      {"cut inside a character", {nines + u"\U0001F600"}, u"«" + nines + u"…» — не число."},
      {"huge number", {u"1e999"}, u"«1e999» — число слишком велико или слишком близко к нулю."},
      {"huge sum",
       {u"1", u"1", u"3e9"},
       u"Сумма масс или площадей равна 3000000000, "
       u"а должна лежать в пределах от -2147483648 до 2147483647."},
      {"zero divisor", {}, u"Сумма площадей S1 + S2 округляется до нуля: деление невозможно."},
      {"huge quotient",
       {u"-1", u"", u"", u"-2147483648"},
       u"Частное от деления m1 + m2 на S1 + S2 слишком велико."},
      {"float fault",
       {u"1", u"1", u"1e308", u"1e308"},
       u"Числа слишком велики: при вычислении произошло переполнение."},
      {"read", {}, u"Не удалось прочитать текст поля Txt2 (код -5).", u"get Txt2"},
      {"write", {u"1"}, u"Не удалось изменить текст надписи Lbl9 (код -5).", u"set Lbl9"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    UsedWindow window;
    window.failingAccess = row.failingAccess;
    window.calculate(row.typed);
    EXPECT_EQ(window.log.back(), row.message);

    window.failingAccess.clear();
    window.calculate({u"3", u"7", u"3", u"17"});
    // p = 20 / 10 = 2 gives 2 * 3 * 9.81 = 58.86 and 7 * 2 * 9.81 = 137.34, so nothing of the
    // failure lingers.
    EXPECT_EQ(window.results(), (Results{u"58,86", u"137,34"}));
  }
}

TEST(Clear, EmptiesSixControlsInOrderAndKeepsThePressState) {
  UsedWindow window;
  window.click(u"Cmd3");
  EXPECT_EQ(window.log,
            (Log{u"set Txt1", u"set Txt2", u"set Txt3", u"set Txt4", u"set Lbl9", u"set Lbl10"}));
  EXPECT_EQ(window.holds, oneControlAtATime);
  EXPECT_EQ(window.fields(), Fields{});
  EXPECT_EQ(window.results(), Results{});
  EXPECT_EQ(window.press(), UsedWindow::oldPress);
}

TEST(Clear, StopsAtAFailedSet) {
  UsedWindow window;
  window.failingAccess = u"set Txt3";
  window.click(u"Cmd3");
  EXPECT_EQ(window.log.back(), u"Не удалось изменить текст поля Txt3 (код -5).");
  EXPECT_EQ(window.holds.back(), u"");
  // Txt1 and Txt2 were emptied before the failure; Txt3 and everything after it keep their texts.
  EXPECT_EQ(window.fields(), (Fields{u"", u"", u"10", u"40"}));
  EXPECT_EQ(window.results(), UsedWindow::oldResults);
}

TEST(Exit, EndsTheProgramAndTouchesNoControl) {
  UsedWindow window;
  // The flag is static, but building a window resets it, so the order of the tests does not
  // matter.
  EXPECT_FALSE(FakeWindow::ended);
  window.click(u"Cmd1");
  EXPECT_TRUE(FakeWindow::ended);
  EXPECT_EQ(window.log, Log{});
}

}  // namespace

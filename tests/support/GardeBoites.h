#pragma once
// Guards the widget tests against a modal window that nobody answers: its
// exec() would wait until the test program is killed, and the run would
// say it timed out, not what failed. support/MainQt.cpp installs the guard
// once for every widget test program.
// - A box (QMessageBox) shown while the running test did not say it
//   expects one (no BoitesAttendues lives) fails that test at once, naming
//   the box (its class, title and text), and is closed: its exec() returns
//   and the test goes on to its own failures.
// - Any modal window (a box, a dialog) still open 20 s after it was shown
//   in the same test, far beyond the 5 s the answering helpers wait, fails
//   the test the same way, and is closed.
// The tests that answer real boxes (through MessagesQt, Qt's own questions)
// hold a BoitesAttendues while they wait for them.
#include <QString>
#include <chrono>

class QApplication;
class QWidget;

namespace pelmora::test {

void InstalleGardeBoites(QApplication& application);

// While one lives, the boxes that show are the test's own: it answers them.
class BoitesAttendues {
public:
    BoitesAttendues();
    ~BoitesAttendues();
    BoitesAttendues(const BoitesAttendues&) = delete;
    BoitesAttendues& operator=(const BoitesAttendues&) = delete;
};

// While one lives, a modal window may stay open Delai (in place of 20 s)
// before the guard fails the test: for the tests of the guard itself.
class DelaiSecours {
public:
    explicit DelaiSecours(std::chrono::milliseconds delai);
    ~DelaiSecours();
    DelaiSecours(const DelaiSecours&) = delete;
    DelaiSecours& operator=(const DelaiSecours&) = delete;

private:
    std::chrono::milliseconds ancien_;
};

// A window as a failure names it: its class, its object name if it has
// one, its title and, for a box, its text.
QString DecritFenetre(const QWidget& fenetre);

// Closes a window as its title bar's close button would, which answers a
// box as Escape does (No to a question, OK to a box with OK alone); one
// that refuses is closed all the same, a dialog or box rejected. Its
// exec() returns.
void FermeFenetre(QWidget& fenetre);

} // namespace pelmora::test

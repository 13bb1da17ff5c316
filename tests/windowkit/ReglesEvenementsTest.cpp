// The event rules the main window's handlers rely on (ReglesEvenements.h).
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

#include "windowkit/ReglesEvenements.h"

namespace pelmora {
namespace {

struct Fenetre {
    Fenetre()
    {
        auto* l = new QVBoxLayout(&w);
        for (auto* c : std::initializer_list<QWidget*>{champ, autre, option1, option2, caseACocher, liste})
            l->addWidget(c);
        liste->addItems({QStringLiteral("a"), QStringLiteral("b")});
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    QWidget w;
    QLineEdit* champ = new QLineEdit;
    QLineEdit* autre = new QLineEdit;
    QRadioButton* option1 = new QRadioButton(QStringLiteral("1"));
    QRadioButton* option2 = new QRadioButton(QStringLiteral("2"));
    QCheckBox* caseACocher = new QCheckBox(QStringLiteral("c"));
    QComboBox* liste = new QComboBox;
};

// Rule 1: Change and Click handlers run for a change made by code, at once.
TEST(ReglesEvenements, ChangementParLeProgramme)
{
    Fenetre f;
    int changements = 0, clics1 = 0, clics2 = 0, cases = 0, choix = 0;
    SurChangement(f.champ, [&] { ++changements; });
    SurClic(f.option1, [&] { ++clics1; });
    SurClic(f.option2, [&] { ++clics2; });
    SurClic(f.caseACocher, [&] { ++cases; });
    SurChoix(f.liste, [&] { ++choix; });
    f.champ->setText(QStringLiteral("12"));
    EXPECT_EQ(changements, 1);
    f.option1->setChecked(true);
    EXPECT_EQ(clics1, 1);
    f.option2->setChecked(true);   // option 1 is deselected: only option 2's Click runs
    EXPECT_EQ(clics1, 1);
    EXPECT_EQ(clics2, 1);
    f.caseACocher->setCheckState(Qt::Checked);
    f.caseACocher->setCheckState(Qt::Unchecked);
    EXPECT_EQ(cases, 2);
    f.liste->setCurrentIndex(1);
    EXPECT_EQ(choix, 1);
}

// Rule 2: a MouseUp handler runs for the user's click only, and sees the
// button already selected.
TEST(ReglesEvenements, GesteDeLUtilisateur)
{
    Fenetre f;
    std::vector<bool> vu;
    SurRelachementSouris(f.option2, [&] { vu.push_back(f.option2->isChecked()); });
    f.option2->setChecked(true);
    f.option1->setChecked(true);
    EXPECT_TRUE(vu.empty());
    QTest::mouseClick(f.option2, Qt::LeftButton, {}, QPoint(6, f.option2->height() / 2));
    ASSERT_EQ(vu.size(), 1u);
    EXPECT_TRUE(vu[0]);
    EXPECT_TRUE(f.option2->isChecked());

    std::vector<int> touches;
    SurTouche(f.liste, MomentTouche::Relachee, [&](int t) { touches.push_back(t); });
    f.liste->setCurrentIndex(0);
    EXPECT_TRUE(touches.empty());
    f.liste->setFocus();
    QTest::keyClick(f.liste, Qt::Key_Down);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0], Qt::Key_Down);
    EXPECT_EQ(f.liste->currentIndex(), 1);
}

// Rule 2, keys: a key belongs to the control that keeps the focus once it
// has handled the press, or to the option button an arrow key selected; a
// Tab that brings the focus, or takes it away, runs no key handler, nor does
// a modifier alone. The keys go through the window, each to the control
// that has the focus then, as the navigator types them.
TEST(ReglesEvenements, ToucheDuControleQuiGardeLeFocus)
{
    Fenetre f;
    auto* groupe = GroupeOptions(&f.w, {f.option1, f.option2});
    ASSERT_EQ(groupe->buttons().size(), 2);
    f.option1->setChecked(true);
    QStringList vus;
    for (auto [option, nom] : {std::pair{f.option1, "1"}, {f.option2, "2"}}) {
        SurTouche(option, MomentTouche::Enfoncee, [&vus, n = nom](int t) {
            vus << QStringLiteral("bas %1 %2").arg(QLatin1String(n)).arg(t == Qt::Key_Down ? "fleche" : "autre");
        });
        SurTouche(option, MomentTouche::Relachee, [&vus, n = nom](int t) {
            vus << QStringLiteral("haut %1 %2").arg(QLatin1String(n)).arg(t == Qt::Key_Down ? "fleche" : "autre");
        });
    }
    QWindow* fenetre = f.w.windowHandle();
    f.autre->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fenetre, Qt::Key_Tab);   // into the group
    EXPECT_TRUE(f.option1->hasFocus());
    QTest::keyClick(fenetre, Qt::Key_Down);  // option 2 chosen, with the focus
    EXPECT_TRUE(f.option2->isChecked());
    EXPECT_TRUE(f.option2->hasFocus());
    QTest::keyClick(fenetre, Qt::Key_Backtab, Qt::ShiftModifier);   // out of the group
    EXPECT_TRUE(f.autre->hasFocus());
    EXPECT_EQ(vus, (QStringList{QStringLiteral("bas 2 fleche"), QStringLiteral("haut 2 fleche")}));
}

// Rule 5: an option group is entered by Tab on its selected button, whoever
// selected it; a selection the program makes takes the group's focus along.
TEST(ReglesEvenements, GroupeDOptionsUnSeulArret)
{
    Fenetre f;
    GroupeOptions(&f.w, {f.option1, f.option2});
    QWindow* fenetre = f.w.windowHandle();
    f.autre->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fenetre, Qt::Key_Tab);   // nothing selected: the first
    EXPECT_TRUE(f.option1->hasFocus());
    QTest::keyClick(fenetre, Qt::Key_Tab);   // one stop only
    EXPECT_TRUE(f.caseACocher->hasFocus());

    f.option2->setChecked(true);   // by the program
    f.autre->setFocus(Qt::TabFocusReason);
    QTest::keyClick(fenetre, Qt::Key_Tab);
    EXPECT_TRUE(f.option2->hasFocus());
    f.option1->setChecked(true);   // by the program, while option 2 has the focus
    EXPECT_TRUE(f.option1->hasFocus());
}

// Rule 3: moving the focus between controls runs LostFocus and GotFocus;
// the window losing or regaining activation does not.
TEST(ReglesEvenements, FocusEntreControlesSeulement)
{
    Fenetre f;
    int pertes = 0, prises = 0;
    SurPerteFocus(f.champ, [&] { ++pertes; });
    SurPriseFocus(f.champ, [&] { ++prises; });
    f.autre->setFocus(Qt::TabFocusReason);   // the field had the focus since the window showed
    f.champ->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(prises, 1);
    pertes = 0;
    QFocusEvent desactivation(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.champ, &desactivation);
    QFocusEvent menu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(f.champ, &menu);
    QFocusEvent reactivation(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.champ, &reactivation);
    EXPECT_EQ(pertes, 0);
    EXPECT_EQ(prises, 1);
    QTest::keyClick(f.champ, Qt::Key_Tab);
    EXPECT_TRUE(f.autre->hasFocus());
    EXPECT_EQ(pertes, 1);
}

// Rule 4: the window's key handler sees a function key before the field that
// has the focus; other keys go on to the field.
TEST(ReglesEvenements, ApercuClavier)
{
    Fenetre f;
    std::vector<int> vues;
    ApercuClavier apercu(&f.w, [&](int touche, Qt::KeyboardModifiers) {
        if (touche != Qt::Key_Shift)
            vues.push_back(touche);
        return touche == Qt::Key_F3;
    });
    f.liste->setFocus();
    f.liste->setCurrentIndex(0);
    QTest::keyClick(f.liste, Qt::Key_F3);   // F3 would not reach the list
    f.champ->setFocus();
    QTest::keyClick(f.champ, Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(f.champ, Qt::Key_A);
    EXPECT_EQ(vues, (std::vector<int>{Qt::Key_F3, Qt::Key_F3, Qt::Key_A}));
    EXPECT_EQ(f.champ->text(), QStringLiteral("a"));

    QWidget ailleurs;   // another window's keys are not seen
    auto* champAilleurs = new QLineEdit(&ailleurs);
    QTest::keyClick(champAilleurs, Qt::Key_F3);
    EXPECT_EQ(vues.size(), 3u);
}

} // namespace
} // namespace pelmora

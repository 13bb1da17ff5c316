// The Moon limb suggestion: which limb caption is bold, and what it leaves
// untouched.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "FenetreTest.h"

namespace pelmora::test {
namespace {

struct BordLune : ::testing::Test {
    void SetUp() override
    {
        ServicesDonnees s;
        // The Sun's altitude follows the hour field, the Moon's stays at 20°;
        // each call is counted.
        s.HauteurSoleilDeg = [this](const Visee& v) {
            ++appels;
            return std::optional<float>(static_cast<float>(v.lue.heure));
        };
        s.HauteurLuneDeg = [](const Visee&) { return std::optional<float>(20.0f); };
        s.Calcul_DroiteSOL = [](const Visee& v) {
            ResultatReduction r;
            r.droite.existe = true;
            r.droite.ZnDeg = 123.5f;
            r.droite.InterceptMilles = 4.5f;
            r.droite.latEstimeeDeg = v.latEstimeeDeg;
            r.droite.lonEstimeeDeg = v.lonEstimeeDeg;
            return r;
        };
        f = std::make_unique<Fenetre>(QSize(1280, 1024), s);
        d = &f->demarre();
        d->show();
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    }
    bool gras(int i) { return f->c<QRadioButton>("Option6", i)->font().bold(); }
    void clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    void quitte(const char* nom, const QString& texte)
    {
        QLineEdit* c = f->c<QLineEdit>(nom);
        c->setFocus(Qt::TabFocusReason);
        c->setText(texte);
        QTest::keyClick(c, Qt::Key_Tab);
    }

    std::unique_ptr<Fenetre> f;
    Donnees* d = nullptr;
    int appels = 0;
};

TEST_F(BordLune, SuggestionSelonLesHauteurs)
{
    struct Cas {
        const char* heure;
        int grasAttendu;   // 0 "Bord Sup", 1 "Bord Inf"
    };
    const Cas cas[] = {{"21", 0}, {"19", 1}, {"20", 1}};   // Sun higher, lower, level with the Moon
    clique(f->c<QRadioButton>("Option7", 1));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.heure);
        quitte("Text3", QString::fromLatin1(c.heure));
        EXPECT_EQ(gras(0), c.grasAttendu == 0);
        EXPECT_EQ(gras(1), c.grasAttendu == 1);
        EXPECT_FALSE(gras(2));
        EXPECT_TRUE(f->c<QRadioButton>("Option6", 1)->isChecked());   // the suggestion selects nothing
    }
}

TEST_F(BordLune, QuandEtCommentElleEstRefaite)
{
    // With the Sun chosen, nothing is suggested.
    f->c<QLineEdit>("TDate", 0)->setText(QStringLiteral("14"));
    EXPECT_EQ(appels, 0);
    EXPECT_FALSE(gras(0) || gras(1));

    // The last sight's results and times stay as they are.
    f->completeVisee();
    quitte("Text13", QStringLiteral("30"));
    clique(f->c<QPushButton>("Command2"));
    const double heure = d->HeureVisee();
    const QString fin = d->FinEstime();
    quitte("Text3", QStringLiteral("21"));
    clique(f->c<QRadioButton>("Option7", 1));
    EXPECT_EQ(appels, 1);
    EXPECT_TRUE(gras(0));
    EXPECT_EQ(d->Zn(), 123.5f);
    EXPECT_EQ(d->HeureVisee(), heure);
    EXPECT_EQ(d->FinEstime(), fin);

    // A date change and a valid hour refresh it; the minutes, a refused
    // hour and the position do not.
    f->c<QLineEdit>("TDate", 0)->setText(QStringLiteral("15"));
    EXPECT_EQ(appels, 2);
    quitte("Text3", QStringLiteral("19"));
    EXPECT_EQ(appels, 3);
    EXPECT_TRUE(gras(1));
    quitte("Text4", QStringLiteral("12"));
    quitte("Text8", QStringLiteral("45"));
    quitte("Text3", QStringLiteral("30"));
    EXPECT_EQ(appels, 3);
    f->c<QLineEdit>("TDate", 0)->setText(QStringLiteral("32"));   // no date: no suggestion
    EXPECT_EQ(appels, 3);

    // Another body removes the bold face.
    clique(f->c<QRadioButton>("Option7", 0));
    EXPECT_FALSE(gras(0) || gras(1) || gras(2));
}

} // namespace
} // namespace pelmora::test

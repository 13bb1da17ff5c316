// Choosing the sight's body on the sky map, against a main window that
// records what it is asked, in order.
#include "SourceFactice.h"

#include "chart/SurfaceEnregistreuse.h"
#include "sky/ChoixAstreCiel.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

class FenetreEnregistreuse final : public FenetreVisee {
public:
    LieuEstime positionEstimee() const override { return {}; }
    void choisitTypeAstre(int k) override { appels << QStringLiteral("Option7(%1)").arg(k); }
    void SelAstre(int k) override
    {
        appels << QStringLiteral("SelAstre(%1)").arg(k);
        if (k == 3)
            Combo8 = visiblesALaVisee;
    }
    QStringList planetes() const override { return Combo7; }
    void choisitPlanete(int i) override { appels << QStringLiteral("Combo7=%1").arg(i); }
    QStringList etoilesVisibles() const override { return Combo8; }
    void choisitEtoileVisible(int i) override { appels << QStringLiteral("Combo8=%1").arg(i); }
    void cocheVisible(bool coche) override { appels << QStringLiteral("Check3=%1").arg(coche); }
    void Check3_MouseUp() override { appels << QStringLiteral("Check3_MouseUp"); }
    bool ChoisitEtoileCatalogue(int index) override
    {
        appels << QStringLiteral("Combo6=%1").arg(index - 1);
        return index <= connues;
    }
    void montre() override { appels << QStringLiteral("Show"); }

    QStringList appels;
    QStringList Combo7{QStringLiteral("Venus"), QStringLiteral("Mars"), QStringLiteral("Jupiter"),
                       QStringLiteral("Saturne")};
    QStringList Combo8;
    QStringList visiblesALaVisee;
    int connues = 156;
};

class ChoixAstreCiel : public ::testing::Test {
protected:
    void SetUp() override
    {
        source.etoiles[Sirius] = {90, 10};
        source.etoiles[Adara] = {95, 12};
        source.etoiles[Rigel] = {80, -3};
        HorlogeFigee horloge;
        SurfaceEnregistreuse surface(12000, 9000);
        carte.AffCiel(surface, ReglageCiel{0, true}, horloge, LieuEstime{47, 3});
    }
    static constexpr int Adara = 4, Rigel = 121, Sirius = 136;
    test::SourceFactice source;
    CarteCiel carte{source};
    FenetreEnregistreuse donnees;
};

TEST_F(ChoixAstreCiel, SoleilLuneEtPlanete)
{
    SOL_Click(donnees);
    EXPECT_EQ(donnees.appels, (QStringList{"Option7(0)", "SelAstre(0)", "Show"}));
    donnees.appels.clear();
    Lune_Click(donnees);
    EXPECT_EQ(donnees.appels, (QStringList{"Option7(1)", "SelAstre(1)", "Show"}));
    donnees.appels.clear();
    // The planet is chosen (its live position computed) before the panel is prepared.
    LaP_Click(donnees, carte.Shapla(2).legende.texte);
    EXPECT_EQ(donnees.appels, (QStringList{"Option7(2)", "Combo7=2", "SelAstre(2)", "Show"}));
}

TEST_F(ChoixAstreCiel, EtoileVerteVisibleALInstantDeLaVisee)
{
    donnees.visiblesALaVisee = {QStringLiteral("Capella"), QStringLiteral("Sirius")};
    EXPECT_EQ(Laet_Click(donnees, carte.Shet(Sirius), Sirius), ChoixEtoile::Visible);
    EXPECT_EQ(donnees.appels, (QStringList{"Option7(3)", "SelAstre(3)", "Combo8=1", "Show"}));
}

TEST_F(ChoixAstreCiel, EtoileVerteAbsenteDeLaListeVisibleChoisieParSonIndex)
{
    // Below the horizon now (three-blank caption) and at the sight's instant.
    donnees.visiblesALaVisee = {QStringLiteral("Sirius")};
    EXPECT_EQ(carte.Shet(Rigel).legende.texte, QStringLiteral("   "));
    EXPECT_EQ(Laet_Click(donnees, carte.Shet(Rigel), Rigel), ChoixEtoile::Catalogue);
    EXPECT_EQ(donnees.appels,
              (QStringList{"Option7(3)", "SelAstre(3)", "Check3=0", "Check3_MouseUp", "Combo6=120", "Show"}));
    // A main window whose list lacks the star says so through the caller.
    donnees.appels.clear();
    donnees.connues = 100;
    EXPECT_EQ(Laet_Click(donnees, carte.Shet(Rigel), Rigel), ChoixEtoile::Impossible);
    EXPECT_TRUE(donnees.appels.contains(QStringLiteral("Show")));
}

TEST_F(ChoixAstreCiel, EtoileBlancheOuBleueSansEffet)
{
    EXPECT_EQ(Laet_Click(donnees, carte.Shet(Adara), Adara), ChoixEtoile::Aucun);
    EXPECT_EQ(Laet_Click(donnees, carte.Shet(200), 200), ChoixEtoile::Aucun);
    EXPECT_TRUE(donnees.appels.isEmpty());
}

} // namespace
} // namespace pelmora

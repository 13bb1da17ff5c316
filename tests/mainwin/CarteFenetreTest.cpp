// The main window with the real plotting sheet: the chart's mouse tools and
// popup menu, the map layers drawn by "Affiche", F4 and "Calcul", the axis
// captions beside the sheet and the Sun's image on the chart. Screenshots
// for a person to look at are written to $PELMORA_CAPTURES when it is set.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "FenetreTest.h"
#include "chart/widgets/CarteFeuille.h"
#include "mainwin/ServicesProgramme.h"
#include "support/DisqueEtTubes.h"

namespace pelmora::test {
namespace {

// Where a label's text puts ink, in the label's own pixels: the text drawn
// as the label draws it (its font, its alignment in its contents) on a canvas
// wider and higher than the label, so that what would overflow shows, and
// the bounds of what was painted.
QRect encreDuTexte(const QLabel* label)
{
    const int marge = 200;
    QImage toile(label->size() + QSize(2 * marge, 2 * marge), QImage::Format_RGB32);
    toile.fill(Qt::white);
    {
        QPainter p(&toile);
        p.setFont(label->font());
        p.setPen(Qt::black);
        const QRect contenu = label->contentsRect();
        p.drawText(QRect(contenu.left() + marge, contenu.top() + marge, contenu.width(), toile.height()),
                   static_cast<int>(label->alignment()), label->text());
    }
    QRect encre;
    for (int y = 0; y < toile.height(); ++y)
        for (int x = 0; x < toile.width(); ++x)
            if (toile.pixel(x, y) != qRgb(255, 255, 255))
                encre |= QRect(x - marge, y - marge, 1, 1);
    return encre;
}

struct CarteFenetre : ::testing::Test {
    // The estimated position restored from the settings: 47°30' N, 3°30' W,
    // off the south coast of Brittany.
    void SetUp() override
    {
        ServicesDonnees services = ServicesProgramme();
        carte = std::make_shared<CarteFeuille>();
        services.carte = carte;
        f = std::make_unique<Fenetre>(QSize(1280, 1024), services);
        for (const auto& [cle, valeur] : {std::pair{"T8", "47"}, {"T9", "30"}, {"Hem", "Nord"}, {"T6", "03"},
                                          {"T7", "30"}, {"Lon", "Ouest"}, {"T10", "2,5"}, {"T11", "0"}})
            f->reglages.SaveSetting(QStringLiteral("Valeurs"), QString::fromLatin1(cle), QString::fromLatin1(valeur));
        d = &f->demarre();
        d->show();
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
        image = carte->image();
    }
    void TearDown() override
    {
        if (!capturee)
            capture();
    }

    // A Sun sight at the frozen clock's instant (13 December 2026, 14:05:09
    // UT): the Sun stands about 14.6° high at 47°30' N, 3°30' W.
    void calcul(const char* degres = "14", const char* minutes = "50")
    {
        f->c<QLineEdit>("Text13")->setText(QString::fromLatin1(degres));
        f->c<QLineEdit>("Text12")->setText(QString::fromLatin1(minutes));
        f->c<QPushButton>("Command2")->click();
    }
    void toujoursVisible(bool coche)
    {
        f->c<QCheckBox>("Check2")->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
    }
    const CadreCarte& cadre() const { return carte->carte()->cadre(); }
    // The pixel of the chart picture that lies Nord and Est nautical miles
    // from the chart's centre (EchelleY twips a mile both ways, as the
    // distance tool measures).
    QPoint point(double nordMilles, double estMilles) const
    {
        const double y = cadre().yCentreTwips - nordMilles * cadre().echelleYTwipsParMin;
        const double x = cadre().xCentreTwips + estMilles * cadre().echelleYTwipsParMin;
        return QPoint(qRound(x / image->twipsParPixel()), qRound(y / image->twipsParPixel()));
    }
    // A left click on the chart opens the popup menu there.
    QMenu* menuEn(QPoint p)
    {
        QTest::mouseClick(image, Qt::LeftButton, {}, p);
        QMenu* menu = d->findChild<QMenu*>(QStringLiteral("PopUp"));
        EXPECT_TRUE(menu && menu->isVisible());
        return menu;
    }
    QAction* article(const char* nom) const { return d->findChild<QAction*>(QString::fromLatin1(nom)); }
    void choisit(QPoint p, const char* nom)
    {
        QMenu* menu = menuEn(p);
        ASSERT_TRUE(article(nom)->isEnabled()) << nom;
        article(nom)->trigger();
        menu->hide();
    }
    void clicDroit(QPoint p)
    {
        QTest::mouseMove(image, p);
        QTest::mouseClick(image, Qt::RightButton, {}, p);
    }
    int pixels(QRgb couleur) const
    {
        const QImage& im = image->surface().image();
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += im.pixel(x, y) == couleur ? 1 : 0;
        return n;
    }
    // A colour drawn on the chart, and one absent from it: a few pixels of
    // any colour come from the smoothed edges of the texts.
    bool trace(QRgb couleur) const { return pixels(couleur) > 300; }
    bool absent(QRgb couleur) const { return pixels(couleur) < 50; }
    QString texte(const char* nom) const { return f->c<QLabel>(nom)->text(); }
    void capture()
    {
        capturee = true;
        const QByteArray dossier = qgetenv("PELMORA_CAPTURES");
        if (dossier.isEmpty() || !d)
            return;
        const auto* essai = ::testing::UnitTest::GetInstance()->current_test_info();
        d->grab().save(QString::fromLocal8Bit(dossier) + QStringLiteral("/fenetre-")
                       + QString::fromLatin1(essai->name()) + QStringLiteral(".png"));
    }

    std::shared_ptr<CarteFeuille> carte;
    std::unique_ptr<Fenetre> f;
    Donnees* d = nullptr;
    ImageCarte* image = nullptr;
    bool capturee = false;
};

// Colours of the map's coastlines (RGB(100,100,100)), the line of position
// (red) and the minor grid lines (RGB(220,220,220)).
const QRgb Contours = qRgb(100, 100, 100);
const QRgb Droite = qRgb(255, 0, 0);
const QRgb Grille = qRgb(220, 220, 220);

// The popup's states: "Centre" only once the chart has scales, the panels'
// marks as the panels show; the readout follows the inverse projection; the
// re-centred chart shows the map layers around the clicked point, no sheet.
TEST_F(CarteFenetre, MenuLectureDesCoordonneesEtRecentrage)
{
    toujoursVisible(false);
    QMenu* menu = menuEn(QPoint(600, 400));
    EXPECT_FALSE(article("PU_Centre")->isEnabled());   // no sheet and no map yet
    EXPECT_TRUE(article("PU_D")->isChecked());
    EXPECT_FALSE(article("PU_S")->isChecked());
    EXPECT_FALSE(article("PU_Coord")->isChecked());
    EXPECT_FALSE(article("PU_Distance")->isChecked());
    menu->hide();

    calcul();
    ASSERT_FALSE(cadre().sansCarte());
    f->c<QPushButton>("Command7")->click();   // the Sun panel
    choisit(point(0, 0), "PU_Coord");
    menu = menuEn(point(0, 0));
    EXPECT_TRUE(article("PU_Coord")->isChecked());
    EXPECT_TRUE(article("PU_S")->isChecked());
    menu->hide();

    // 60 miles north is one degree of latitude; 60 minutes of longitude are
    // 60 * cos(47.5°) = 40.54 miles east at this latitude.
    QLabel* LabC = f->c<QLabel>("LabC");
    const struct {
        double nord, est;
        const char* attendu;
    } lectures[] = {
        {0, 0, "N47.30   W03.30"},
        {60, 0, "N48.30   W03.30"},
        {-90, 0, "N46.00   W03.30"},
        {0, 60 * std::cos(47.5 * M_PI / 180), "N47.30   W02.30"},
    };
    for (const auto& l : lectures) {
        QTest::mouseMove(image, point(l.nord, l.est));
        EXPECT_TRUE(LabC->isVisible());
        EXPECT_EQ(LabC->text().toStdString(), l.attendu);
    }
    // Right half of the chart: the readout stands left of the pointer.
    EXPECT_LT(LabC->geometry().right(), point(0, 60 * std::cos(47.5 * M_PI / 180)).x());

    ASSERT_TRUE(trace(Droite));
    choisit(point(30, 0), "PU_Centre");
    // Within half a pixel of the clicked point.
    EXPECT_NEAR(d->LatCentre(), 48.0, 0.005);
    EXPECT_NEAR(d->LonCentre(), 3.5, 0.005);
    EXPECT_TRUE(absent(Droite));      // the sheet is gone
    EXPECT_TRUE(trace(Contours));    // the coasts around the new centre
    QTest::mouseMove(image, point(0, 0));
    EXPECT_EQ(LabC->text().toStdString(), "N48.00   W03.30");

    choisit(point(0, 0), "PU_Coord");
    EXPECT_FALSE(LabC->isVisible());
}

// The readout follows the sheet under a still pointer: it reads the
// pointer's point on the sheet drawn, never the old sheet's reading. The
// pointer 30 miles north of the centre at zoom 200 (N48.00 at 47°30' N):
// - a new sheet around 47°55' N (the estimated position 25 miles north,
//   as a sight file may move it): 30 miles north of it, 48°25' N;
// - a zoom to 400: the same pixel lies 60 miles north, 48°55' N;
// - the grid's redraw: the same sheet, the same reading.
TEST_F(CarteFenetre, LaLectureSuitLaFeuilleSousLePointeur)
{
    toujoursVisible(false);
    calcul();
    choisit(point(0, 0), "PU_Coord");
    QLabel* LabC = f->c<QLabel>("LabC");
    const QPoint pointeur = point(30, 0);
    QTest::mouseMove(image, pointeur);
    ASSERT_EQ(LabC->text().toStdString(), "N48.00   W03.30");

    f->c<QLineEdit>("Text9")->setText(QStringLiteral("55"));
    calcul();
    ASSERT_NEAR(d->LatCentre(), 47 + 55.0 / 60, 1e-4);
    EXPECT_EQ(LabC->text().toStdString(), "N48.25   W03.30");
    EXPECT_TRUE(LabC->isVisible());

    f->c<QScrollBar>("HScroll1")->setValue(4000);
    ASSERT_EQ(cadre().zoomMilles, 400);
    EXPECT_EQ(LabC->text().toStdString(), "N48.55   W03.30");

    f->c<QPushButton>("Command12")->click();
    EXPECT_EQ(LabC->text().toStdString(), "N48.55   W03.30");
    EXPECT_TRUE(LabC->isVisible());
}

// The readout crossing a whole degree, pixel by pixel: 48° N (30 miles north
// of the centre) and 3° W (30' of longitude, 20.3 miles east at 47.5° N).
// A pixel is about a fifth of a mile, so some pixels lie within the last
// half minute before each degree: their minutes carry into the degrees
// (N48.00, W03.00), never "60".
TEST_F(CarteFenetre, LectureDesCoordonneesSansSoixanteMinutes)
{
    toujoursVisible(false);
    calcul();
    choisit(point(0, 0), "PU_Coord");
    QLabel* LabC = f->c<QLabel>("LabC");
    const double milleParPixel = image->twipsParPixel() / cadre().echelleYTwipsParMin;
    ASSERT_LT(milleParPixel, 0.4);
    QStringList lectures;
    auto parcourt = [&](QPoint depuis, QPoint jusqua) {
        const QPoint pas((jusqua.x() > depuis.x()) - (jusqua.x() < depuis.x()),
                         (jusqua.y() > depuis.y()) - (jusqua.y() < depuis.y()));
        for (QPoint p = depuis; p != jusqua + pas; p += pas) {
            QTest::mouseMove(image, p);
            lectures.append(LabC->text());
        }
    };
    parcourt(point(25, 0), point(35, 0));
    parcourt(point(0, 15), point(0, 25));
    static const QRegularExpression forme(QStringLiteral("^([NS])(\\d\\d)\\.(\\d\\d)   ([WE])(\\d\\d)\\.(\\d\\d)$"));
    for (const QString& lecture : lectures) {
        const QRegularExpressionMatch m = forme.match(lecture);
        ASSERT_TRUE(m.hasMatch()) << lecture.toStdString();
        EXPECT_LT(m.captured(3).toInt(), 60) << lecture.toStdString();
        EXPECT_LT(m.captured(6).toInt(), 60) << lecture.toStdString();
    }
    // Both sides of each degree are read, in order.
    for (const char* suite : {"N47.59   W03.30", "N48.00   W03.30", "N47.30   W03.01", "N47.30   W03.00"})
        EXPECT_TRUE(lectures.contains(QString::fromLatin1(suite))) << suite;
    const auto avant = lectures.lastIndexOf(QStringLiteral("N47.59   W03.30"));
    ASSERT_LT(avant + 1, lectures.size());
    EXPECT_EQ(lectures.at(avant + 1), QStringLiteral("N48.00   W03.30")) << lectures.at(avant + 1).toStdString();
}

// A route of three legs measured with the distance tool: 30 miles east and
// 30 north at once (course 045°, 42.4 miles), then 20 south, then 10 west.
TEST_F(CarteFenetre, RouteEnTroisTroncons)
{
    toujoursVisible(false);
    calcul();
    choisit(point(0, 0), "PU_Distance");
    QWidget* Frame1 = f->c<QWidget>("Frame1");
    EXPECT_TRUE(Frame1->isVisible());
    EXPECT_EQ(image->cursor().shape(), Qt::CrossCursor);
    QListWidget* List1 = f->c<QListWidget>("List1");

    clicDroit(point(0, 0));   // the start: nothing measured, nothing recorded
    EXPECT_EQ(List1->count(), 0);
    QTest::mouseMove(image, point(30, 30));
    EXPECT_EQ(texte("Label56"), QStringLiteral("42"));
    EXPECT_EQ(texte("Label17"), QStringLiteral("45"));
    clicDroit(point(30, 30));
    clicDroit(point(10, 30));
    clicDroit(point(10, 20));
    const QStringList attendues = {QString::fromUtf8(" 042  :  042  :  045 °"),
                                   QString::fromUtf8(" 020  :  062  :  180 °"),
                                   QString::fromUtf8(" 010  :  072  :  270 °")};
    ASSERT_EQ(List1->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(List1->item(i)->text(), attendues[i]) << i;
    EXPECT_EQ(texte("Label15"), QStringLiteral("72"));
    EXPECT_TRUE(trace(qRgb(255, 0, 255)));   // the legs, dash-dot magenta

    QMenu* menu = menuEn(point(0, -40));
    EXPECT_TRUE(article("PU_Distance")->isChecked());
    menu->hide();
    capture();

    f->c<QPushButton>("Command19")->click();   // "Reset"
    EXPECT_EQ(List1->count(), 0);
    EXPECT_TRUE(texte("Label56").isEmpty() && texte("Label15").isEmpty() && texte("Label17").isEmpty());
    QTest::mouseClick(f->c<QLabel>("Image4"), Qt::LeftButton);   // the panel's close box ends the tool
    EXPECT_FALSE(Frame1->isVisible());
    menu = menuEn(point(0, -40));
    EXPECT_FALSE(article("PU_Distance")->isChecked());
    menu->hide();
}

// The map layers: "Affiche" and F4 draw them over what the chart shows, the
// world view without a sheet; "Calcul" draws them after the new sheet when
// "Toujours Visible" is ticked. The grid buttons and "CLS" act on the sheet.
TEST_F(CarteFenetre, CouchesGrilleEtEffacement)
{
    toujoursVisible(false);
    calcul();
    EXPECT_TRUE(trace(Droite));
    EXPECT_TRUE(absent(Contours));
    const int grille = pixels(Grille);
    EXPECT_GT(grille, 10000);

    f->c<QPushButton>("Command21")->click();   // the map panel
    f->c<QPushButton>("Command17")->click();
    EXPECT_TRUE(trace(Contours));
    EXPECT_TRUE(trace(Droite));   // drawn over the sheet, which stays
    QLabel* Label51 = f->c<QLabel>("Label51");
    EXPECT_TRUE(Label51->text().startsWith(d->MSG(26))) << Label51->text().toStdString();
    EXPECT_TRUE(Label51->toolTip().startsWith(QString::fromUtf8("Polygones chargés + ")));

    f->c<QPushButton>("Command12")->click();   // the sheet without its grid
    EXPECT_LT(pixels(Grille), grille / 20);   // only the smoothed edges of texts
    EXPECT_TRUE(absent(Contours));   // "Toujours Visible" clear: no map
    f->c<QPushButton>("Command14")->click();
    EXPECT_TRUE(trace(Grille));

    f->c<QPushButton>("Command6")->click();   // CLS
    EXPECT_EQ(d->LatCentre(), 100);
    EXPECT_EQ(d->LonCentre(), 300);
    EXPECT_EQ(pixels(qRgb(255, 255, 255)), image->surface().image().width() * image->surface().image().height());
    EXPECT_TRUE(texte("LabLon").isEmpty() && texte("LabLat").isEmpty());
    QTest::keyClick(f->c<QLineEdit>("Text13"), Qt::Key_F4);   // the world view
    EXPECT_TRUE(trace(Contours));
    EXPECT_FLOAT_EQ(cadre().echelleXTwipsParMin, static_cast<float>(std::sqrt(2.0) / 2));
    // 180° of latitude over the chart's height.
    EXPECT_FLOAT_EQ(cadre().echelleYTwipsParMin, static_cast<float>(image->surface().hauteurTwips() / 10800));
    capture();

    toujoursVisible(true);
    calcul();
    EXPECT_TRUE(trace(Droite));
    EXPECT_TRUE(trace(Contours));   // drawn after the sheet, which clears the picture first
    EXPECT_FALSE(cadre().sansCarte());
}

// Every redraw of the chart paints the chart picture once, when it is
// done, whatever it draws: a new sheet and the map layers over it, the map
// alone, a zoom step, a grid button, with "Toujours Visible" ticked or not.
// The map drawing hands control back to the event loop after each file,
// which paints nothing of the picture meanwhile.
// The map panel's caption after "Affiche" (the frozen clock: a drawing of 0
// seconds) takes the plural as the interface language does: "0 seconde" in
// French, "0 seconds" in English.
TEST_F(CarteFenetre, DureeDuTraceSelonLaLangue)
{
    f->c<QPushButton>("Command21")->click();   // the map panel
    f->c<QPushButton>("Command17")->click();
    EXPECT_EQ(texte("Label51"), QString::fromUtf8("Carte tracée en 0 seconde"));
    QTest::mouseClick(f->c<QLabel>("Image10", 1), Qt::LeftButton);   // the English flag
    f->c<QPushButton>("Command17")->click();
    EXPECT_EQ(texte("Label51"), QStringLiteral("Map drawn in 0 seconds"));
}

TEST_F(CarteFenetre, UneSeulePeintureParRedessin)
{
    auto auRepos = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    const struct {
        const char* chemin;
        bool toujoursVisible;
        std::function<void()> redessin;
    } chemins[] = {
        {"Calcul, Toujours Visible", true, [this] { calcul(); }},
        {"zoom step, Toujours Visible", true, [this] { f->c<QScrollBar>("HScroll1")->setValue(2100); }},
        {"grid button, Toujours Visible", true, [this] { f->c<QPushButton>("Command12")->click(); }},
        {"grid button again, Toujours Visible", true, [this] { f->c<QPushButton>("Command14")->click(); }},
        {"F4, the map", false, [this] { QTest::keyClick(f->c<QLineEdit>("Text13"), Qt::Key_F4); }},
        {"Calcul, the sheet alone", false, [this] { calcul("15", "10"); }},
        {"zoom step, the sheet alone", false, [this] { f->c<QScrollBar>("HScroll1")->setValue(2000); }},
    };
    for (const auto& c : chemins) {
        SCOPED_TRACE(c.chemin);
        toujoursVisible(c.toujoursVisible);
        auRepos();
        const int avant = image->peintures();
        c.redessin();
        auRepos();
        EXPECT_EQ(image->peintures() - avant, 1);
    }
    EXPECT_TRUE(trace(Droite));
}

// A map layer beyond its line limit in the program folder ("Lacs.Asc" of
// 60,002 lines), "Toujours Visible" ticked: the first drawing says so, the
// redraws that follow (a new sight, zoom steps) say nothing more, and the
// other layers are drawn each time.
TEST(CarteFenetreDossier, CoucheTropLongueDiteUneFois)
{
    QTemporaryDir dossier;
    const QDir source(QString::fromUtf8(PELMORA_SOURCE_DIR "/data"));
    for (const QString& nom : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(nom), dossier.filePath(nom))) << nom.toStdString();
    QFile lacs(dossier.filePath(QStringLiteral("Lacs.Asc")));
    ASSERT_TRUE(lacs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (int i = 0; i < 60002; ++i)
        lacs.write("0.5 0.5\r\n");
    lacs.close();

    ServicesDonnees services = ServicesProgramme();
    auto carte = std::make_shared<CarteFeuille>();
    services.carte = carte;
    Fenetre f(QSize(1280, 1024), services);
    f.dossierProgramme = dossier.path();
    for (const auto& [cle, valeur] : {std::pair{"T8", "47"}, {"T9", "30"}, {"Hem", "Nord"}, {"T6", "03"},
                                      {"T7", "30"}, {"Lon", "Ouest"}, {"T10", "2,5"}, {"T11", "0"}})
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QString::fromLatin1(cle), QString::fromLatin1(valeur));
    Donnees& d = f.demarre();
    d.show();
    f.c<QCheckBox>("Check2")->setCheckState(Qt::Checked);
    f.c<QLineEdit>("Text13")->setText(QStringLiteral("14"));
    f.c<QLineEdit>("Text12")->setText(QStringLiteral("50"));
    f.c<QPushButton>("Command2")->click();
    f.c<QPushButton>("Command2")->click();
    f.c<QScrollBar>("HScroll1")->setValue(2500);
    f.c<QScrollBar>("HScroll1")->setValue(2000);
    int lacsDits = 0;
    for (const auto& b : f.messages.affichages) {
        EXPECT_TRUE(b.texte.endsWith(QStringLiteral("Lacs.Asc"))) << b.texte.toStdString();
        lacsDits += b.texte == d.MSG(3) + QStringLiteral("Lacs.Asc") ? 1 : 0;
    }
    EXPECT_EQ(lacsDits, 1);
    // The coasts, islands and rivers: three layers read at the last drawing.
    EXPECT_EQ(f.c<QLabel>("Label51")->toolTip().count(QStringLiteral(" + ")), 3);
    const QImage& im = carte->image()->surface().image();
    int contours = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            contours += im.pixel(x, y) == Contours ? 1 : 0;
    EXPECT_GT(contours, 300);
}

// The captions stand beside the sheet, clear of the panels shown, tall
// enough for the latitude's 13 lines.
TEST_F(CarteFenetre, LegendesDesAxesVisibles)
{
    calcul();
    QLabel* LabLon = f->c<QLabel>("LabLon");
    QLabel* LabLat = f->c<QLabel>("LabLat");
    EXPECT_EQ(LabLon->text(), QStringLiteral("L O N G I T U D E   O U E S T"));
    EXPECT_EQ(LabLat->text().count(QStringLiteral("\r\n")), 13);
    auto degagees = [&] {
        for (QLabel* legende : {LabLon, LabLat}) {
            EXPECT_TRUE(legende->isVisible());
            const QRect rect(legende->mapTo(d, QPoint(0, 0)), legende->size());
            EXPECT_TRUE(QRect(QPoint(0, 0), image->size()).contains(legende->geometry()));
            for (QWidget* panneau : d->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (panneau != image && panneau->objectName() != QLatin1String("Frame3") && panneau->isVisible())
                    EXPECT_FALSE(panneau->geometry().intersects(rect)) << panneau->objectName().toStdString();
        }
        // Every line of each caption is drawn inside its label, whatever
        // font the machine gives for Arial.
        for (QLabel* legende : {LabLon, LabLat}) {
            const QRect encre = encreDuTexte(legende);
            EXPECT_FALSE(encre.isEmpty());
            EXPECT_TRUE(legende->rect().contains(encre))
                << legende->objectName().toStdString() << ": ink from (" << encre.left() << ", " << encre.top()
                << ") to (" << encre.right() << ", " << encre.bottom() << "), label " << legende->width() << " x "
                << legende->height();
        }
    };
    degagees();
    EXPECT_EQ(LabLat->x(), f->c<QWidget>("Frame7")->geometry().right() + 1 - image->x() + 7);
    f->c<QPushButton>("Command22")->click();   // dead reckoning, with the stored lines above it
    degagees();
    f->c<QPushButton>("Command20")->click();   // the sight panel goes
    f->c<QPushButton>("Command22")->click();
    f->c<QPushButton>("Command23")->click();
    degagees();
    EXPECT_EQ(LabLat->pos(), QPoint(7, 211));   // its place on the chart: 105, 3165 twips
    EXPECT_EQ(LabLon->pos(), QPoint(468, 1));   // 7020, 15 twips
}

// The Sun's image marks the ground point on the chart at each tick while the
// Sun panel shows the Sun; before any sheet it stays off the chart, and the
// Moon, or the panel closed, takes it off.
TEST_F(CarteFenetre, SoleilSurLaCarte)
{
    QLabel* Soleil = f->c<QLabel>("Soleil");
    const int horsCarte = qRound(-2000 / 15.0);
    f->c<QPushButton>("Command7")->click();
    EXPECT_EQ(Soleil->x(), horsCarte);   // no sheet: the image stays put

    // 30° S, 20° W, 3000 miles over the chart's height: the ground point
    // (near 23° S, 33° W in mid-December) lies on the sheet.
    toujoursVisible(false);
    f->c<QLineEdit>("Text8")->setText(QStringLiteral("30"));
    f->c<QLineEdit>("Text9")->setText(QStringLiteral("00"));
    f->c<QRadioButton>("OptN", 1)->setChecked(true);
    f->c<QLineEdit>("Text6")->setText(QStringLiteral("20"));
    f->c<QLineEdit>("Text7")->setText(QStringLiteral("00"));
    f->c<QScrollBar>("HScroll1")->setValue(30000);
    calcul("76", "50");
    ASSERT_EQ(cadre().zoomMilles, 3000);
    d->Timer1_Timer();
    ASSERT_NE(Soleil->x(), horsCarte);

    // The image's centre, back through the chart's inverse projection, is
    // the ground point that the Sun panel's caption shows (degrees.minutes).
    const QString caption = texte("Label64").section(QLatin1Char(':'), 1);
    const QStringList champs = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(champs.size(), 4) << caption.toStdString();
    auto degres = [](const QString& t, const QString& cote, const char* negatif) {
        const double v = t.section(QLatin1Char('.'), 0, 0).toDouble() + t.section(QLatin1Char('.'), 1).toDouble() / 60;
        return cote == QLatin1String(negatif) ? -v : v;
    };
    const double latSoleil = degres(champs[1], champs[0], "S");
    const double lonSoleil = degres(champs[3], champs[2], "E");
    EXPECT_NEAR(latSoleil, -23.2, 0.2);   // the declination a week before the December solstice
    const QPoint centre = Soleil->geometry().center();
    const PositionCarte sous = cadre().twipsVersPosition(
        {(centre.x() + 0.5) * image->twipsParPixel(), (centre.y() + 0.5) * image->twipsParPixel()});
    const double toleranceDeg = 2 * image->twipsParPixel() / cadre().echelleXTwipsParMin / 60;   // two pixels
    EXPECT_NEAR(sous.latitudeDeg, latSoleil, toleranceDeg);
    EXPECT_NEAR(sous.longitudeOuestDeg, lonSoleil, toleranceDeg);
    capture();

    QTest::mouseClick(f->c<QRadioButton>("Option7", 1), Qt::LeftButton, {}, QPoint(8, 8));   // the Moon
    d->Timer1_Timer();
    EXPECT_EQ(Soleil->x(), horsCarte);
    QTest::mouseClick(f->c<QRadioButton>("Option7", 0), Qt::LeftButton, {}, QPoint(8, 8));
    d->Timer1_Timer();
    EXPECT_NE(Soleil->x(), horsCarte);
    QTest::mouseClick(f->c<QLabel>("Image8"), Qt::LeftButton);   // the panel's close box
    EXPECT_EQ(Soleil->x(), horsCarte);
    d->Timer1_Timer();
    EXPECT_EQ(Soleil->x(), horsCarte);   // no position while the panel is hidden
}

// A panel picked up by its background follows a left press on the chart, with
// the hint beside the pointer; put down, the chart's left press opens the
// popup menu again.
TEST_F(CarteFenetre, PanneauPrisDeplaceParLaCarte)
{
    QWidget* Frame7 = f->c<QWidget>("Frame7");
    QLabel* Label62 = f->c<QLabel>("Label62");
    QMenu* PopUp = d->findChild<QMenu*>(QStringLiteral("PopUp"));
    QTest::mouseClick(Frame7, Qt::LeftButton, {}, QPoint(100, 630));   // the panel's empty bottom
    EXPECT_TRUE(Label62->isVisible());
    EXPECT_EQ(Label62->pos(), QPoint(553, 393));   // 8300, 5900 twips

    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(600, 300));
    EXPECT_FALSE(PopUp->isVisible());
    EXPECT_EQ(Frame7->pos(), image->pos() + QPoint(600, 300));
    EXPECT_EQ(Label62->pos(), QPoint(600 - 113, 300 - 53));   // 1700 and 800 twips off the pointer
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(600, 300));
    EXPECT_FALSE(Label62->isVisible());

    QTest::mouseClick(Frame7, Qt::LeftButton, {}, QPoint(100, 630));   // put down where it is
    EXPECT_FALSE(Label62->isVisible());
    menuEn(QPoint(300, 300))->hide();
    EXPECT_EQ(Frame7->pos(), image->pos() + QPoint(600, 300));
}

// Every panel's close box closes it, clicked at the box's own place in the
// window as a navigator clicks it (whatever lies there gets the click): no
// pick-up, no popup menu from the chart under a panel. The details line that
// runs under the details panel's box and the chart under the distance panel
// do not take the click.
TEST_F(CarteFenetre, CasesDeFermeture)
{
    calcul();
    QMenu* PopUp = d->findChild<QMenu*>(QStringLiteral("PopUp"));
    QLabel* Label62 = f->c<QLabel>("Label62");
    struct Cas {
        const char* panneau;
        const char* caseFermeture;
        std::function<void()> montre;
    };
    auto bouton = [this](const char* nom) { return [this, nom] { f->c<QPushButton>(nom)->click(); }; };
    const Cas cas[] = {
        {"Frame9", "Image9", bouton("Command26")},
        {"Frame10", "Image2", bouton("Command23")},
        {"Frame4", "Image5", bouton("Command22")},
        {"Frame8", "Image8", bouton("Command7")},
        {"FOptionCarte", "Image7", bouton("Command21")},
        {"Frame2", "Image3", bouton("Command9")},
        {"Frame1", "Image4", [this] { choisit(QPoint(300, 300), "PU_Distance"); }},
        // Shown at start; the course-and-distance panel hid it.
        {"Frame7", "Image6", [this] {
             if (!f->c<QWidget>("Frame7")->isVisible())
                 f->c<QPushButton>("Command20")->click();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.panneau);
        QWidget* panneau = d->findChild<QWidget*>(QString::fromLatin1(c.panneau));
        ASSERT_NE(panneau, nullptr);
        c.montre();
        ASSERT_TRUE(panneau->isVisible());
        QWidget* caseFermeture = panneau->findChild<QWidget*>(QString::fromLatin1(c.caseFermeture));
        ASSERT_TRUE(caseFermeture);
        const QPoint place = caseFermeture->mapTo(d, caseFermeture->rect().center());
        QWidget* cible = d->childAt(place);
        ASSERT_TRUE(cible);
        EXPECT_EQ(cible, caseFermeture) << cible->objectName().toStdString();
        QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(d, place));
        EXPECT_FALSE(panneau->isVisible());
        EXPECT_FALSE(PopUp->isVisible());
        EXPECT_FALSE(Label62->isVisible());   // nothing picked up
        PopUp->hide();
    }
    EXPECT_FALSE(carte->etatMenu().distance);   // the distance panel's box ended the tool

    // A press on a panel's own background over the chart picks it up and
    // opens no menu.
    choisit(QPoint(300, 300), "PU_Distance");
    QWidget* Frame1 = f->c<QWidget>("Frame1");
    QTest::mouseClick(Frame1, Qt::LeftButton, {}, QPoint(Frame1->width() / 2, Frame1->height() - 4));
    EXPECT_FALSE(PopUp->isVisible());
    EXPECT_TRUE(Label62->isVisible());
}

// The chart lies under every panel, whatever raised it: a panel shown over
// the chart is what a click at its middle reaches, after a redraw too.
TEST_F(CarteFenetre, LaCarteResteSousLesPanneaux)
{
    calcul();
    for (const char* bouton : {"Command26", "Command23", "Command22", "Command7", "Command21"})
        f->c<QPushButton>(bouton)->click();
    QWidget* Image1 = f->c<QWidget>("Image1");
    const auto panneauxDessus = [this] {
        for (const char* nom : {"Frame7", "Frame9", "Frame10", "Frame4", "Frame8", "FOptionCarte"}) {
            QWidget* panneau = f->c<QWidget>(nom);
            ASSERT_TRUE(panneau->isVisible()) << nom;
            QWidget* cible = d->childAt(panneau->geometry().center());
            ASSERT_TRUE(cible) << nom;
            EXPECT_TRUE(cible == panneau || panneau->isAncestorOf(cible)) << nom << " under " << cible->objectName().toStdString();
        }
    };
    panneauxDessus();
    Image1->raise();
    panneauxDessus();
    calcul("20", "10");
    Image1->raise();
    f->c<QScrollBar>("HScroll1")->setValue(4000);
    panneauxDessus();
}

// The program as it starts, for a person to look at.
TEST_F(CarteFenetre, Demarrage)
{
    EXPECT_TRUE(cadre().sansCarte());
    EXPECT_EQ(f->c<QLabel>("Soleil")->x(), qRound(-2000 / 15.0));
}

// A Sun sight at zoom 200 with the map layers, for a person to look at.
TEST_F(CarteFenetre, SoleilZoom200AvecCouches)
{
    calcul();
    EXPECT_EQ(cadre().zoomMilles, 200);
    EXPECT_TRUE(trace(Droite));
    EXPECT_TRUE(trace(Contours));
}

// A zoom change redraws the current sight; when that sight gives no line (a
// sextant reading of 0) the chart no longer holds a sheet, so the map that
// follows is the world view and not the old sheet's frame.
TEST_F(CarteFenetre, ZoomSansDroiteRevientALaVueMonde)
{
    calcul();
    ASSERT_NEAR(d->LatCentre(), 47.5, 1e-4);
    f->c<QLineEdit>("Text13")->setText(QStringLiteral("00"));
    f->c<QLineEdit>("Text12")->setText(QStringLiteral("00"));
    f->c<QScrollBar>("HScroll1")->setValue(3000);
    EXPECT_EQ(d->LatCentre(), 100);
    EXPECT_EQ(d->LonCentre(), 300);
}

// Map files that are pipes no one writes to, or a folder, in the program
// folder: F4 refuses each with its message and goes on to the next, and the
// window never waits on a pipe (a pipe that a reader opens is opened for
// writing at once, which ends the wait and fails the test).
TEST(CarteFenetreFichiers, TubesEtDossierRefusesSansAttendre)
{
    QTemporaryDir programme;
    ASSERT_TRUE(programme.isValid());
    for (const char* langue : {"/FR.txt", "/EN.txt"})
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(PELMORA_SOURCE_DIR "/data") + QString::fromLatin1(langue),
                                programme.path() + QString::fromLatin1(langue)));
    std::vector<std::unique_ptr<GuetteTube>> tubes;
    for (const char* nom : {"Contours.Asc", "Iles.Asc", "Rivieres.Asc", "Villes.txt", "Utilisateur.txt"}) {
        tubes.push_back(std::make_unique<GuetteTube>(programme.filePath(QString::fromLatin1(nom))));
        ASSERT_TRUE(tubes.back()->cree()) << nom;
    }
    ASSERT_TRUE(QDir(programme.path()).mkdir(QStringLiteral("Lacs.Asc")));

    ServicesDonnees services = ServicesProgramme();
    auto carte = std::make_shared<CarteFeuille>();
    services.carte = carte;
    Fenetre f(QSize(1280, 1024), services);
    f.dossierProgramme = programme.path();
    // Every layer, the cities and the places.
    for (const auto& [cle, valeur] : {std::pair{"opCarte0", "False"}, {"opCarte1", "True"}, {"c1 0", "1"},
                                      {"c1 1", "1"}, {"c1 2", "1"}, {"c1 3", "1"}})
        f.reglages.SaveSetting(QStringLiteral("Valeurs"), QString::fromLatin1(cle), QString::fromLatin1(valeur));
    Donnees& d = f.demarre();
    f.messages.affichages.clear();

    QTest::keyClick(f.c<QLineEdit>("Text13"), Qt::Key_F4);
    QStringList dits;
    for (const MessagesScriptes::Affichage& a : f.messages.affichages)
        dits.append(a.texte);
    const QString couche = QString::fromUtf8("Impossible de lire le fichier de carte ");
    EXPECT_EQ(dits, QStringList({couche + QStringLiteral("Contours.Asc"), couche + QStringLiteral("Iles.Asc"),
                                 couche + QStringLiteral("Rivieres.Asc"), couche + QStringLiteral("Lacs.Asc"),
                                 d.MSG(1), d.MSG(2)}));
    for (const auto& tube : tubes)
        EXPECT_FALSE(tube->ouvert());
}

} // namespace
} // namespace pelmora::test

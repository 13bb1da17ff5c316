#pragma once
// The position dials of the position panel: the altitude quarter-dial PicHE
// (left) and the azimuth compass PicAZ (right), each under its label
// (Label36 "Hauteur", Label35 "Azimut"). TraceCadrans redraws all four.
#include "lang/TableMessages.h"
#include "windowkit/CadransDessin.h"

#include <QWidget>
#include <optional>

class QLabel;

namespace pelmora {

// One picture surface of the dials; it paints the last value it was given,
// and nothing before the first.
class SurfaceCadran final : public QWidget {
    Q_OBJECT
public:
    enum class Genre { Azimut, Hauteur };
    // marques: how an altitude dial draws its marks (see CadransDessin.h).
    explicit SurfaceCadran(Genre genre, QWidget* parent = nullptr,
                           MarquesHauteur marques = MarquesHauteur::Cercles);

    void fixeValeur(double valeurDeg);
    std::optional<double> valeurDeg() const { return valeurDeg_; }
    MarquesHauteur marques() const { return marques_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Genre genre_;
    MarquesHauteur marques_;
    std::optional<double> valeurDeg_;
};

class Cadrans final : public QWidget {
    Q_OBJECT
public:
    // msg: the program's message table, read at every call for the label
    // prefixes; it must outlive the panel.
    explicit Cadrans(const TableMessages& msg, QWidget* parent = nullptr);

    // Shows the azimuth Az (degrees, clockwise from North) and the altitude Ht
    // (degrees, negative below the horizon).
    void TraceCadrans(double Az, double Ht);

    QLabel* Label35;   // azimuth text, above PicAZ
    QLabel* Label36;   // altitude text, above PicHE
    SurfaceCadran* PicAZ;
    SurfaceCadran* PicHE;

private:
    const TableMessages& msg_;
};

} // namespace pelmora

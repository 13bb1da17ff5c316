#pragma once
// The program's only sources of the current time: the system's UTC and the
// local date-time shown in the window title. Windows and computations receive
// an Horloge so that tests can freeze time.
#include <QDateTime>
#include <cstdint>

namespace pelmora {

// The system's UTC date-time record, in the order the system hands it over.
struct TempsSysteme {
    std::int16_t annee = 0;
    std::int16_t mois = 0;          // 1 to 12
    std::int16_t jourSemaine = 0;   // 0 Sunday to 6 Saturday
    std::int16_t jour = 0;          // day of month
    std::int16_t heure = 0;
    std::int16_t minute = 0;
    std::int16_t seconde = 0;
    std::int16_t millisecondes = 0;
};

class Horloge {
public:
    virtual ~Horloge() = default;
    // Current Universal Time.
    virtual TempsSysteme GetSystemTime() const = 0;
    // Current local date and time of the machine (for display only).
    virtual QDateTime heureLocale() const = 0;
};

// The machine's clock.
class HorlogeSysteme final : public Horloge {
public:
    TempsSysteme GetSystemTime() const override;
    QDateTime heureLocale() const override;
};

// A clock that shows what it is told, for tests and replays. The local time
// is the UTC shifted by a fixed offset.
class HorlogeFigee final : public Horloge {
public:
    explicit HorlogeFigee(QDateTime instantTu = QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC),
                          int decalageLocalS = 0);
    void regle(const QDateTime& instantTu) { instantTu_ = instantTu.toUTC(); }
    void avance(qint64 millisecondes) { instantTu_ = instantTu_.addMSecs(millisecondes); }
    QDateTime instantTu() const { return instantTu_; }

    TempsSysteme GetSystemTime() const override;
    QDateTime heureLocale() const override;

private:
    QDateTime instantTu_;
    int decalageLocalS_;
};

TempsSysteme tempsSystemeDepuis(const QDateTime& instantTu);

} // namespace pelmora

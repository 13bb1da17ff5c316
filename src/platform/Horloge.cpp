#include "platform/Horloge.h"

namespace pelmora {

TempsSysteme tempsSystemeDepuis(const QDateTime& instant)
{
    const QDateTime tu = instant.toUTC();
    const QDate date = tu.date();
    const QTime heure = tu.time();
    TempsSysteme t;
    t.annee = static_cast<std::int16_t>(date.year());
    t.mois = static_cast<std::int16_t>(date.month());
    t.jourSemaine = static_cast<std::int16_t>(date.dayOfWeek() % 7);
    t.jour = static_cast<std::int16_t>(date.day());
    t.heure = static_cast<std::int16_t>(heure.hour());
    t.minute = static_cast<std::int16_t>(heure.minute());
    t.seconde = static_cast<std::int16_t>(heure.second());
    t.millisecondes = static_cast<std::int16_t>(heure.msec());
    return t;
}

TempsSysteme HorlogeSysteme::GetSystemTime() const
{
    return tempsSystemeDepuis(QDateTime::currentDateTimeUtc());
}

QDateTime HorlogeSysteme::heureLocale() const
{
    return QDateTime::currentDateTime();
}

HorlogeFigee::HorlogeFigee(QDateTime instantTu, int decalageLocalS)
    : instantTu_(instantTu.toUTC()), decalageLocalS_(decalageLocalS)
{
}

TempsSysteme HorlogeFigee::GetSystemTime() const
{
    return tempsSystemeDepuis(instantTu_);
}

QDateTime HorlogeFigee::heureLocale() const
{
    QDateTime local = instantTu_.addSecs(decalageLocalS_);
    local.setOffsetFromUtc(decalageLocalS_);
    return local;
}

} // namespace pelmora

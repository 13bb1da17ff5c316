#pragma once
// The names of the files the writer makes beside the one it writes, until
// they take its place (platform/FichierDisque.h): ".pelmora-", 8 lower-case
// letters or digits drawn at random, ".tmp". A name of that exact shape is
// the writer's, which the sweep of abandoned temporaries goes by.
#include <QByteArray>

namespace pelmora {

// A name of that shape, drawn anew at each call.
QByteArray NouveauNomTemporaire();

// True for a name of that exact shape.
bool EstNomTemporaire(const char* nom);

} // namespace pelmora

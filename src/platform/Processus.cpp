#include "platform/Processus.h"

#include <csignal>

namespace pelmora {

void PrepareProcessus()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace pelmora

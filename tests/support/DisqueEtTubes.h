#pragma once
// Two ways to show, without a special disk, what a full disk and a pipe do
// to the program, and a child process to run beside it.
//
// SousLimiteDeTaille runs some code in a child process whose files may not
// grow beyond a given size: a write that would pass it fails partway (the
// system says the file is too large, as a full disk says it is full), which
// is what a disk cut short looks like. The child starts as the program
// does (PrepareProcessus, which app/main.cpp calls first), and sets nothing
// else: the system's own signal for a write past the limit ends it unless
// the program's start-up deals with it. The child hands back what the code
// returns (the texts it showed, say) through a pipe, which no size limit
// reaches; the parent then looks at the files. SousLimiteDeTailleIci does
// the same in the test's own process, for code a child cannot run: a child
// has none of its parent's threads, and Qt, once it has drawn large pictures
// with the help of its thread pool, waits in the child for threads that are
// not there. Neither sets the signal a write past the limit sends: that is
// the program's start-up's own business.
//
// Enfant runs some code in a child process while the test goes on, such as
// another user's doings beside the program's, and hands back what it
// returns as SousLimiteDeTaille does; a DrapeauPartage tells it when to
// stop.
//
// GuetteTube watches a named pipe (FIFO) while the program runs: if anything
// opens it for reading, and so waits for a writer, it opens it for writing at
// once, which ends the wait, and says so. A reader that waits on a pipe thus
// fails its test instead of hanging it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <new>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/Processus.h"

namespace pelmora::test {

struct ResultatEnfant {
    bool termine = false;   // the child ended by itself, its work done
    int signal = 0;         // the signal that ended it otherwise (SIGXFSZ, its watchdog's SIGALRM)
    QByteArray sortie;      // what Corps returned
};

// Corps run in a child process from now on, while the test goes on (the
// doings of another user beside the program's, say); attend() waits for its
// end and gives what Corps returned. The child is killed after DelaiS
// seconds, should it ever hang; one not waited for is killed when the
// Enfant goes (a test that stopped midway).
class Enfant {
public:
    explicit Enfant(const std::function<QByteArray()>& corps, unsigned delaiS = 60)
    {
        int tube[2];
        if (::pipe(tube) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(tube[0]);
            ::alarm(delaiS);
            const QByteArray sortie = corps();
            const char* c = sortie.constData();
            qsizetype reste = sortie.size();
            while (reste > 0) {
                const ssize_t n = ::write(tube[1], c, static_cast<std::size_t>(reste));
                if (n <= 0)
                    ::_exit(3);
                c += n;
                reste -= n;
            }
            ::_exit(0);   // nothing of the parent's exit handlers runs twice
        }
        ::close(tube[1]);
        if (pid_ < 0)
            ::close(tube[0]);
        else
            tube_ = tube[0];
    }
    ~Enfant()
    {
        if (pid_ > 0 && tube_ >= 0)
            ::kill(pid_, SIGKILL);
        attend();
    }
    Enfant(const Enfant&) = delete;
    Enfant& operator=(const Enfant&) = delete;

    ResultatEnfant attend()
    {
        if (tube_ < 0)
            return resultat_;
        char tampon[4096];
        for (;;) {
            const ssize_t n = ::read(tube_, tampon, sizeof tampon);
            if (n > 0)
                resultat_.sortie.append(tampon, n);
            else if (n == 0 || errno != EINTR)
                break;
        }
        ::close(tube_);
        tube_ = -1;
        int etat = 0;
        while (::waitpid(pid_, &etat, 0) < 0 && errno == EINTR) {
        }
        resultat_.termine = WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
        resultat_.signal = WIFSIGNALED(etat) ? WTERMSIG(etat) : 0;
        return resultat_;
    }

private:
    pid_t pid_ = -1;
    int tube_ = -1;   // what the child writes, until it is read
    ResultatEnfant resultat_;
};

// A flag that the test and its children share (memory that the fork does
// not copy): one raises it, the others see it raised.
class DrapeauPartage {
public:
    DrapeauPartage()
    {
        void* memoire = ::mmap(nullptr, sizeof(std::atomic<bool>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memoire != MAP_FAILED)
            drapeau_ = new (memoire) std::atomic<bool>(false);
    }
    ~DrapeauPartage()
    {
        if (drapeau_)
            ::munmap(drapeau_, sizeof(std::atomic<bool>));
    }
    DrapeauPartage(const DrapeauPartage&) = delete;
    DrapeauPartage& operator=(const DrapeauPartage&) = delete;

    bool valide() const { return drapeau_ != nullptr; }
    void leve() { drapeau_->store(true); }
    bool estLeve() const { return drapeau_->load(); }

private:
    std::atomic<bool>* drapeau_ = nullptr;
};

// Corps run in a child process whose files may not grow beyond LimiteOctets.
// The child is killed after 60 s, should it ever hang.
inline ResultatEnfant SousLimiteDeTaille(rlim_t limiteOctets, const std::function<QByteArray()>& corps)
{
    return Enfant([limiteOctets, &corps] {
               PrepareProcessus();
               const rlimit limite{limiteOctets, limiteOctets};
               if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
                   ::_exit(2);
               return corps();
           })
        .attend();
}

// Corps run in this process, its files unable to grow beyond LimiteOctets;
// the limit is given back afterwards. The process is first prepared as the
// program prepares its own (PrepareProcessus). Every file this process
// writes meanwhile is bound by the limit.
inline void SousLimiteDeTailleIci(rlim_t limiteOctets, const std::function<void()>& corps)
{
    PrepareProcessus();
    rlimit avant{};
    ::getrlimit(RLIMIT_FSIZE, &avant);
    const rlimit limite{limiteOctets, avant.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    corps();
    ::setrlimit(RLIMIT_FSIZE, &avant);
}

class GuetteTube {
public:
    // Makes the pipe Chemin and watches it until the guard goes.
    explicit GuetteTube(const QString& chemin) : nom_(QFile::encodeName(chemin))
    {
        cree_ = ::mkfifo(nom_.constData(), 0600) == 0;
        guetteur_ = std::thread([this] {
            while (!fin_) {
                const int fd = ::open(nom_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {   // only while a reader has it open
                    attendu_ = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~GuetteTube()
    {
        fin_ = true;
        guetteur_.join();
    }
    GuetteTube(const GuetteTube&) = delete;
    GuetteTube& operator=(const GuetteTube&) = delete;

    bool cree() const { return cree_; }
    // Something opened the pipe to read it.
    bool ouvert() const { return attendu_; }

private:
    QByteArray nom_;
    bool cree_ = false;
    std::atomic<bool> fin_{false};
    std::atomic<bool> attendu_{false};
    std::thread guetteur_;
};

} // namespace pelmora::test

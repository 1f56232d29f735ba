// SPDX-License-Identifier: GPL-3.0-or-later
// The audio output with the sound server's client library, libpulse (served
// by PulseAudio, and by PipeWire through pipewire-pulse): the module
// libzirvo_audio.so, loaded by the game when a sound is first asked for
// (platform/PeripheriqueAudio.h). It uses nothing of the game but that
// header.
//
// The library runs in a thread of its own (its threaded main loop). The
// game's thread takes that loop's lock only for the length of a call into
// the library, which never waits for the server: connecting, counting the
// outputs, feeding a sound and hearing that it has drained all happen in the
// library's thread, and what the game must know comes back as notices queued
// to the game's thread. No sound server (none running, none installed): the
// connection fails, there are no outputs, and the game is silent.
#include "platform/PeripheriqueAudio.h"

#include <QObject>
#include <QPointer>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace {

class PeripheriqueAudioPulse;

// One sound, shared by the game's LectureAudio and the library's callbacks.
// Everything but `arret` and `signale` is touched under the loop's lock.
struct Flux
{
    QByteArray echantillons;
    qsizetype ecrits = 0;
    pa_sample_spec format{};
    pa_channel_map canaux{};
    pa_stream* flux = nullptr;
    bool vidange = false; // everything written, the drain asked for
    bool arrete = false;  // stopped or given up: never started again
    std::weak_ptr<Flux> soi;
    PeripheriqueAudioPulse* sortie = nullptr;

    // The game's thread only.
    PeripheriqueAudio::Arret arret;
    bool signale = false;
};

class PeripheriqueAudioPulse : public PeripheriqueAudio
{
public:
    PeripheriqueAudioPulse();
    ~PeripheriqueAudioPulse() override;

    int NombreSorties() override;
    Depart Joue(QByteArray echantillons, int frequence, int canaux, Arret arret) override;

    // The loop's lock, from the game's thread.
    void Verrouille() { pa_threaded_mainloop_lock(m_boucle); }
    void Deverrouille() { pa_threaded_mainloop_unlock(m_boucle); }
    // Under the lock: the sound leaves the server at once (nothing is
    // drained) and no callback will name it any more.
    void Detache(Flux& f);
    // Under the lock: the stream of the sound, if it has one, is let go
    // without a callback more; `connecte`: it was connected to the output.
    void LibereFlux(Flux& f, bool connecte);
    void Oublie(Flux& f) { m_flux.erase(std::remove(m_flux.begin(), m_flux.end(), &f), m_flux.end()); }
    // From any thread: tells the game that the sound has stopped.
    void Signale(Flux& f, bool erreur);

    // A failed connection is tried again once this long has passed, when
    // the game next asks for the outputs (the server may have been started
    // or restarted meanwhile).
    static constexpr int k_nouvelEssaiMs = 3000;

private:
    enum Etat { Connexion, Prete, Echouee };

    void Connecte();
    // Under the lock: the connection to the server is let go, and its
    // callbacks will not come any more.
    void LibereContexte();
    bool Lance(Flux& f);
    void CompteSorties();
    void Echoue();
    static qint64 MaintenantMs();

    static void EtatContexte(pa_context* c, void* donnees);
    static void EvenementServeur(pa_context* c, pa_subscription_event_type_t t, uint32_t index, void* donnees);
    static void EtatFlux(pa_stream* s, void* donnees);
    static void Ecriture(pa_stream* s, size_t octets, void* donnees);
    static void FinVidange(pa_stream* s, int succes, void* donnees);

    pa_threaded_mainloop* m_boucle = nullptr;
    pa_context* m_contexte = nullptr;
    std::atomic<int> m_etat{Echouee};
    std::atomic<int> m_sorties{-1}; // -1: not counted yet
    std::atomic<qint64> m_echecMs{0};
    // The sounds the game holds (under the lock).
    std::vector<Flux*> m_flux;
    // Lives in the game's thread: the notices are queued to it, and dropped
    // with it.
    std::unique_ptr<QObject> m_relais;
};

class LectureAudioPulse : public LectureAudio
{
public:
    LectureAudioPulse(std::shared_ptr<Flux> flux, PeripheriqueAudioPulse& sortie)
        : m_flux(std::move(flux)), m_sortie(sortie)
    {
    }
    ~LectureAudioPulse() override { Detache(true); }
    void Arrete() override
    {
        if (Detache(false))
            m_sortie.Signale(*m_flux, false);
    }

private:
    // The sound leaves the server; `oublie`: the output forgets it too.
    // True when it was still playing.
    bool Detache(bool oublie)
    {
        m_sortie.Verrouille();
        const bool enCours = !m_flux->arrete;
        m_sortie.Detache(*m_flux);
        if (oublie)
            m_sortie.Oublie(*m_flux);
        m_sortie.Deverrouille();
        return enCours;
    }

    std::shared_ptr<Flux> m_flux;
    PeripheriqueAudioPulse& m_sortie;
};

PeripheriqueAudioPulse::PeripheriqueAudioPulse()
    : m_relais(std::make_unique<QObject>())
{
    m_boucle = pa_threaded_mainloop_new();
    if (!m_boucle)
        return;
    pa_threaded_mainloop_set_name(m_boucle, "zirvo-son");
    if (pa_threaded_mainloop_start(m_boucle) < 0) {
        pa_threaded_mainloop_free(m_boucle);
        m_boucle = nullptr;
        return;
    }
    Verrouille();
    Connecte();
    Deverrouille();
}

PeripheriqueAudioPulse::~PeripheriqueAudioPulse()
{
    if (!m_boucle)
        return;
    Verrouille();
    for (Flux* f : m_flux)
        Detache(*f);
    m_flux.clear();
    LibereContexte();
    Deverrouille();
    pa_threaded_mainloop_stop(m_boucle);
    pa_threaded_mainloop_free(m_boucle);
}

qint64 PeripheriqueAudioPulse::MaintenantMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PeripheriqueAudioPulse::LibereContexte()
{
    if (!m_contexte)
        return;
    pa_context_set_state_callback(m_contexte, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_contexte, nullptr, nullptr);
    pa_context_disconnect(m_contexte);
    pa_context_unref(m_contexte);
    m_contexte = nullptr;
}

void PeripheriqueAudioPulse::Connecte()
{
    LibereContexte();
    m_sorties = -1;
    m_etat = Connexion;
    pa_proplist* proprietes = pa_proplist_new();
    pa_proplist_sets(proprietes, PA_PROP_APPLICATION_NAME, "Zirvo 2001");
    pa_proplist_sets(proprietes, PA_PROP_APPLICATION_ID, "io.github.zirvo2001.zirvo2001");
    pa_proplist_sets(proprietes, PA_PROP_APPLICATION_ICON_NAME, "io.github.zirvo2001.zirvo2001");
    m_contexte = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_boucle), "Zirvo 2001", proprietes);
    pa_proplist_free(proprietes);
    if (!m_contexte) {
        Echoue();
        return;
    }
    pa_context_set_state_callback(m_contexte, &PeripheriqueAudioPulse::EtatContexte, this);
    // The game never starts a sound server of its own: it uses the one the
    // desktop runs (or starts on demand through its socket), else stays
    // silent. A missing server is known here at once, without waiting.
    if (pa_context_connect(m_contexte, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        Echoue();
}

void PeripheriqueAudioPulse::Echoue()
{
    m_etat = Echouee;
    m_sorties = 0;
    m_echecMs = MaintenantMs();
    // Sounds still waiting for the connection will never play; the playing
    // ones are told by their own streams.
    for (Flux* f : m_flux)
        if (!f->flux && !f->arrete) {
            f->arrete = true;
            Signale(*f, true);
        }
}

int PeripheriqueAudioPulse::NombreSorties()
{
    if (!m_boucle)
        return 0;
    switch (m_etat.load()) {
    case Connexion:
        // The answer is on its way: a sound asked for now waits for it, and
        // fails quietly if there turns out to be no output.
        return 1;
    case Prete: {
        const int sorties = m_sorties;
        return sorties < 0 ? 1 : sorties;
    }
    default:
        if (MaintenantMs() - m_echecMs >= k_nouvelEssaiMs) {
            Verrouille();
            Connecte();
            Deverrouille();
            return m_etat == Echouee ? 0 : 1;
        }
        return 0;
    }
}

PeripheriqueAudio::Depart PeripheriqueAudioPulse::Joue(QByteArray echantillons, int frequence, int canaux, Arret arret)
{
    Depart depart;
    if (!m_boucle || m_etat == Echouee)
        return depart;
    auto f = std::make_shared<Flux>();
    f->soi = f;
    f->sortie = this;
    f->arret = std::move(arret);
    f->echantillons = std::move(echantillons);
    f->format.format = PA_SAMPLE_S16LE;
    f->format.rate = uint32_t(qMax(0, frequence));
    f->format.channels = uint8_t(qBound(0, canaux, 255));
    depart.lecture = std::make_unique<LectureAudioPulse>(f, *this);
    if (!pa_sample_spec_valid(&f->format) || f->echantillons.size() % qsizetype(pa_frame_size(&f->format)) != 0)
        return depart; // refused at once
    pa_channel_map_init_extend(&f->canaux, f->format.channels, PA_CHANNEL_MAP_WAVEEX);

    Verrouille();
    m_flux.push_back(f.get());
    bool lance = true;
    if (m_etat == Prete)
        lance = Lance(*f);
    else if (m_etat == Echouee)
        lance = false;
    // Otherwise the sound starts as soon as the connection is ready.
    if (!lance)
        f->arrete = true;
    Deverrouille();
    depart.demarre = lance;
    return depart;
}

bool PeripheriqueAudioPulse::Lance(Flux& f)
{
    pa_proplist* proprietes = pa_proplist_new();
    // A game's sound: the desktop gives it the game's volume, not that of
    // its own alerts (the "event" role), which many players turn down.
    pa_proplist_sets(proprietes, PA_PROP_MEDIA_ROLE, "game");
    pa_proplist_sets(proprietes, PA_PROP_MEDIA_NAME, "Zirvo 2001");
    pa_stream* s = pa_stream_new_with_proplist(m_contexte, "Zirvo 2001", &f.format, &f.canaux, proprietes);
    pa_proplist_free(proprietes);
    if (!s)
        return false;
    pa_stream_set_state_callback(s, &PeripheriqueAudioPulse::EtatFlux, &f);
    pa_stream_set_write_callback(s, &PeripheriqueAudioPulse::Ecriture, &f);
    // A short buffer on the server: a sound starts promptly and a stop cuts
    // it at once; the library asks for the rest as it plays.
    pa_buffer_attr tampon;
    tampon.maxlength = uint32_t(-1);
    tampon.tlength = uint32_t(pa_usec_to_bytes(100 * PA_USEC_PER_MSEC, &f.format));
    tampon.prebuf = uint32_t(-1);
    tampon.minreq = uint32_t(-1);
    tampon.fragsize = uint32_t(-1);
    f.flux = s;
    if (pa_stream_connect_playback(s, nullptr, &tampon, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0) {
        LibereFlux(f, false);
        return false;
    }
    return true;
}

void PeripheriqueAudioPulse::Detache(Flux& f)
{
    f.arrete = true;
    LibereFlux(f, true);
}

void PeripheriqueAudioPulse::LibereFlux(Flux& f, bool connecte)
{
    if (!f.flux)
        return;
    pa_stream_set_state_callback(f.flux, nullptr, nullptr);
    pa_stream_set_write_callback(f.flux, nullptr, nullptr);
    // Disconnecting drops what the server still holds of the sound and
    // cancels the drain, whose notice then never comes.
    if (connecte)
        pa_stream_disconnect(f.flux);
    pa_stream_unref(f.flux);
    f.flux = nullptr;
}

void PeripheriqueAudioPulse::Signale(Flux& f, bool erreur)
{
    QMetaObject::invokeMethod(
        m_relais.get(),
        [faible = f.soi, erreur] {
            const std::shared_ptr<Flux> flux = faible.lock();
            if (!flux || flux->signale)
                return;
            flux->signale = true;
            if (flux->arret)
                flux->arret(erreur);
        },
        Qt::QueuedConnection);
}

void PeripheriqueAudioPulse::CompteSorties()
{
    // Counted one by one as the server lists them; each count has its own
    // tally, so that two lists asked close together never mix.
    struct Compte
    {
        PeripheriqueAudioPulse* sortie;
        int sorties;
    };
    auto* compte = new Compte{this, 0};
    pa_operation* operation = pa_context_get_sink_info_list(
        m_contexte,
        [](pa_context*, const pa_sink_info*, int fin, void* donnees) {
            auto* c = static_cast<Compte*>(donnees);
            if (fin == 0) {
                ++c->sorties;
                return;
            }
            if (fin > 0)
                c->sortie->m_sorties = c->sorties;
            delete c;
        },
        compte);
    if (operation)
        pa_operation_unref(operation);
    else
        delete compte;
}

void PeripheriqueAudioPulse::EtatContexte(pa_context* c, void* donnees)
{
    auto* sortie = static_cast<PeripheriqueAudioPulse*>(donnees);
    if (c != sortie->m_contexte)
        return;
    switch (pa_context_get_state(c)) {
    case PA_CONTEXT_READY: {
        sortie->m_etat = Prete;
        // Outputs come and go (a headset plugged in, a server restarted).
        pa_context_set_subscribe_callback(c, &PeripheriqueAudioPulse::EvenementServeur, sortie);
        if (pa_operation* o = pa_context_subscribe(c, PA_SUBSCRIPTION_MASK_SINK, nullptr, nullptr))
            pa_operation_unref(o);
        sortie->CompteSorties();
        for (Flux* f : sortie->m_flux)
            if (!f->flux && !f->arrete && !sortie->Lance(*f)) {
                f->arrete = true;
                sortie->Signale(*f, true);
            }
        break;
    }
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        sortie->Echoue();
        break;
    default:
        break;
    }
}

void PeripheriqueAudioPulse::EvenementServeur(pa_context* c, pa_subscription_event_type_t t, uint32_t, void* donnees)
{
    auto* sortie = static_cast<PeripheriqueAudioPulse*>(donnees);
    if (c != sortie->m_contexte)
        return;
    const unsigned genre = t & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if ((t & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SINK
        && (genre == PA_SUBSCRIPTION_EVENT_NEW || genre == PA_SUBSCRIPTION_EVENT_REMOVE))
        sortie->CompteSorties();
}

void PeripheriqueAudioPulse::EtatFlux(pa_stream* s, void* donnees)
{
    auto* f = static_cast<Flux*>(donnees);
    switch (pa_stream_get_state(s)) {
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        // Not ours: ours are detached before they are disconnected. The
        // output was lost, or the server went away.
        f->sortie->Signale(*f, true);
        break;
    default:
        break;
    }
}

void PeripheriqueAudioPulse::Ecriture(pa_stream* s, size_t octets, void* donnees)
{
    auto* f = static_cast<Flux*>(donnees);
    const qsizetype reste = f->echantillons.size() - f->ecrits;
    const qsizetype n = qMin<qsizetype>(qsizetype(octets), reste);
    if (n > 0) {
        if (pa_stream_write(s, f->echantillons.constData() + f->ecrits, size_t(n), nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return; // the stream fails, and says so
        f->ecrits += n;
    }
    if (f->ecrits >= f->echantillons.size() && !f->vidange) {
        f->vidange = true;
        pa_stream_set_write_callback(s, nullptr, nullptr);
        // Told once the server has played everything; a short sound that
        // never filled the start buffer is started by the drain itself.
        if (pa_operation* o = pa_stream_drain(s, &PeripheriqueAudioPulse::FinVidange, f))
            pa_operation_unref(o);
    }
}

void PeripheriqueAudioPulse::FinVidange(pa_stream*, int succes, void* donnees)
{
    auto* f = static_cast<Flux*>(donnees);
    if (succes)
        f->sortie->Signale(*f, false);
}

} // namespace

extern "C" Q_DECL_EXPORT PeripheriqueAudio* zirvo_cree_peripherique_audio()
{
    return new PeripheriqueAudioPulse;
}

// The audio output with Qt Multimedia: the module libzirvo_audio.so, loaded
// by the game when a sound is first asked for (platform/PeripheriqueAudio.h).
// It uses nothing of the game but that header.
#include "platform/PeripheriqueAudio.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace {

class LectureAudioQt : public LectureAudio
{
public:
    QByteArray echantillons;
    QBuffer tampon;
    std::unique_ptr<QAudioSink> sortie;

    ~LectureAudioQt() override
    {
        if (sortie)
            sortie->stop();
    }
    void Arrete() override
    {
        if (sortie)
            sortie->stop();
    }
};

class PeripheriqueAudioQt : public PeripheriqueAudio
{
public:
    int NombreSorties() override { return int(QMediaDevices::audioOutputs().size()); }

    Depart Joue(QByteArray echantillons, int frequence, int canaux, Arret arret) override
    {
        Depart depart;
        const QAudioDevice peripherique = QMediaDevices::defaultAudioOutput();
        if (peripherique.isNull())
            return depart;
        QAudioFormat format;
        format.setSampleRate(frequence);
        format.setChannelCount(canaux);
        format.setSampleFormat(QAudioFormat::Int16);

        auto lecture = std::make_unique<LectureAudioQt>();
        lecture->echantillons = std::move(echantillons);
        lecture->tampon.setBuffer(&lecture->echantillons);
        lecture->tampon.open(QIODevice::ReadOnly);
        lecture->sortie = std::make_unique<QAudioSink>(peripherique, format);
        QAudioSink* sortie = lecture->sortie.get();
        // An idle sink may still have the end of the sound in the device's
        // buffer, so only a stopped one has nothing more to play.
        QObject::connect(sortie, &QAudioSink::stateChanged, sortie, [sortie, arret](QAudio::State etat) {
            if (etat == QAudio::StoppedState && arret)
                arret(sortie->error() != QAudio::NoError);
        });
        sortie->start(&lecture->tampon);
        depart.demarre = !(sortie->state() == QAudio::StoppedState || sortie->error() == QAudio::OpenError
                           || sortie->error() == QAudio::FatalError);
        depart.lecture = std::move(lecture);
        return depart;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT PeripheriqueAudio* zirvo_cree_peripherique_audio()
{
    return new PeripheriqueAudioQt;
}

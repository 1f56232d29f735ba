// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's audio output, as the wave output (SortieSonQt) uses it: how
// many outputs there are, and 16-bit samples played on the default one.
//
// It is made with the sound server's client library (libpulse, which
// PulseAudio and PipeWire both serve), which brings a dozen libraries with
// it. So that a game whose sounds are off never loads them, and one whose
// sounds are on loads them after its window is built, the implementation
// lives in a module of its own (platform/son/PeripheriqueAudioPulse.cpp,
// libzirvo_audio.so) loaded by ChargePeripheriqueAudio() when a sound is
// first asked for. Nothing here waits for the sound server.
#include <QByteArray>

#include <functional>
#include <memory>

// One sound handed to the output. Destroying it stops the sound.
class LectureAudio
{
public:
    virtual ~LectureAudio() = default;
    // Stops the sound; the end notice comes as for any stop.
    virtual void Arrete() = 0;
};

class PeripheriqueAudio
{
public:
    // Told once the output has stopped playing a sound, with true when it
    // stopped on an error (the device lost); may come during the destruction
    // of the LectureAudio.
    using Arret = std::function<void(bool erreur)>;

    struct Depart
    {
        std::unique_ptr<LectureAudio> lecture; // null without a default output
        bool demarre = false;                  // false: refused or failed at once
    };

    virtual ~PeripheriqueAudio() = default;
    // The outputs the server has; while the first answer of the server is
    // still on its way, 1 (a sound asked for then waits for it, and fails
    // quietly when there is no output after all).
    virtual int NombreSorties() = 0;
    // Starts `echantillons` (16-bit, `canaux` interleaved, `frequence` Hz) on
    // the default output and returns at once.
    virtual Depart Joue(QByteArray echantillons, int frequence, int canaux, Arret arret) = 0;
};

// The output of the module, loaded on the first call; null when the module
// cannot be found or loaded (the game is then silent, as on a machine
// without a sound device).
std::unique_ptr<PeripheriqueAudio> ChargePeripheriqueAudio();

// The module's entry point.
using CreePeripheriqueAudio = PeripheriqueAudio* (*)();
#define ZIRVO_POINT_ENTREE_AUDIO "zirvo_cree_peripherique_audio"

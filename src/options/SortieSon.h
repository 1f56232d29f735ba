// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sound events need from the machine: the wave output and a clock.
// The game gives SortieSonQt (app/SortieSonQt.h); tests give fakes.
#include <QString>
#include <QtGlobal>

#include <functional>

// The answer of the wave output to a request to play a file.
struct DemarrageSon
{
    enum Etat
    {
        Demarre,   // the sound is playing; it lasts dureeMs
        Occupe,    // refused: another sound is still playing
        Illisible, // the file is missing or is not a playable wave
        Echec,     // the output could not play it (device lost, refused)
    };
    Etat etat = Echec;
    qint64 dureeMs = 0; // length of the sound when it started

    bool demarre() const { return etat == Demarre; }
};

class SortieSon
{
public:
    virtual ~SortieSon() = default;

    // How many wave-output devices the machine has.
    virtual int NombrePeripheriques() = 0;
    // Starts playing the wave file and returns at once, without interrupting a
    // sound that is still playing: the request is then refused (Occupe).
    virtual DemarrageSon Demarre(const QString& chemin) = 0;
    // A sound started here is still playing.
    virtual bool SonEnCours() = 0;
    // Stops whatever is playing.
    virtual void ArreteSon() = 0;
    // The system's default alert sound, heard in place of a file that cannot
    // be played.
    virtual void SonAlerte() = 0;
};

class HorlogeSon
{
public:
    virtual ~HorlogeSon() = default;

    // A monotonic time in milliseconds.
    virtual qint64 MaintenantMs() = 0;
    // Calls `suite` once, after at most `millisecondes`, or earlier when the
    // sound in progress ends; never before returning, never by waiting.
    virtual void Programme(int millisecondes, std::function<void()> suite) = 0;
};

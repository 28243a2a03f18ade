#pragma once

#include <filesystem>
#include <string>

// Questions put straight to the operating system. The app asks them once at launch; the game itself reads the
// answers from `Device`, which options and tests can overrule.
namespace kiru::host {

// The user's first choice, as "zh_CN" or "en"; empty if there is none.
std::string Locale();

// The per-user folder for saves by the platform's convention. Throws if the platform has none to offer.
std::filesystem::path DataFolder();

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

std::string Model();

// Hands the address to the browser or the store as it is. The game calls `OpenAddress`, which checks it.
void OpenInBrowser(const std::string& address);

// Has each large block of memory mapped on its own, and given back to the system as soon as it is freed. By
// default the C library soon serves such blocks from its heap instead, where the atlas pages and pictures
// that come and go from venue to venue leave holes that are never given back, and the process grows with each
// tour.
void GiveBackLargeBlocks();

// In a build with the leak checker, looks for leaks now instead of at exit, and not again. At exit the
// graphics driver ends its threads while the checker is stopping every thread to read it, and now and then
// the checker crashes on one that is going, which fails a run that leaked nothing. Call it last, once all
// that the program made is gone.
void CheckForLeaksNow();

// Opens the vibration motor, if there is one. Until then `Vibrate` does nothing.
void EnableVibration();
void Vibrate(float seconds);

}  // namespace kiru::host

#pragma once
// The host session and the last dialog result: module-wide values shared by every instance of
// the automation object and by every dialog, for as long as the tool is loaded. Nothing here is
// persisted. Tests start from a clean session with ResetSession().
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/interfaces/application.h"
#include "host/interfaces/desktop.h"
#include "host/interfaces/registry.h"

namespace bexel::session {

struct SessionState {
  std::shared_ptr<host::Application> gApp;
  std::shared_ptr<host::Document> gDoc;
  std::shared_ptr<host::ModelSpace> gModelSpace;
  std::optional<host::TrueColor> gTextColor;  // colour of the member dialog's texts
  float gTextScale = 0;                       // width factor of those texts
  std::string gTextLayer;                     // layer of those texts
  float gDimScale = 0;                        // scale factor of the dimension primitives
  std::string gResult;                        // result string of the last dialog
  std::int32_t gBaseCount = 0;                // model-space count when the purlin dialog opened
  std::string gPurlinSet;                     // the purlin dialog's saved settings
  std::int16_t gPurlinTextHeight = 0;         // reference text height of the purlin layout
  std::string gInstallDir;                    // "C:\MERVANE" (Windows form)
  // The platform's services beside the host: the current user's registry and the top-level
  // windows. They belong to whoever runs the tool (the program or a test), which sets them
  // once; dfhrstas leaves them alone.
  host::Registry* gRegistry = nullptr;
  host::Desktop* gDesktop = nullptr;
};

SessionState& Session();
void ResetSession();

// The captured objects, or the platform's "object not set" error when the session has none
// (never set up, or released).
host::Application& App();
host::Document& Doc();
host::ModelSpace& ModelSpace();
// The platform's services, or the "object not set" error when none was given.
host::Registry& UserRegistry();
host::Desktop& Windows();

// The file `name` in the install folder, as a Windows path ("C:\\MERVANE\\Bexel.dat").
std::string InstallFile(const std::string& name);

}  // namespace bexel::session

// Out-of-line destructors: each interface's virtual table lives here.
#include "host/interfaces/application.h"
#include "host/interfaces/command_set.h"
#include "host/interfaces/desktop.h"
#include "host/interfaces/registry.h"

namespace bexel::host {

// The twenty destructors here are all empty defaults. An interface class that declares `virtual
// ~X();` in its header needs its own line here; without one, linking fails because the destructor
// and its virtual table are never emitted.
Entity::~Entity() = default;
EntityCollection::~EntityCollection() = default;
Blocks::~Blocks() = default;
SelectionSet::~SelectionSet() = default;
SelectionSets::~SelectionSets() = default;
Document::~Document() = default;
Documents::~Documents() = default;
LispObject::~LispObject() = default;
VisualLispFunction::~VisualLispFunction() = default;
VisualLispFunctions::~VisualLispFunctions() = default;
VisualLispDocument::~VisualLispDocument() = default;
VisualLispApplication::~VisualLispApplication() = default;
Toolbar::~Toolbar() = default;
Toolbars::~Toolbars() = default;
MenuGroup::~MenuGroup() = default;
MenuGroups::~MenuGroups() = default;
Application::~Application() = default;
Registry::~Registry() = default;
CommandSet::~CommandSet() = default;
Desktop::~Desktop() = default;

}  // namespace bexel::host

#pragma once
// The host application: its drawings, its window, its menu groups and its automation objects.
#include <memory>
#include <string>

#include "host/interfaces/document.h"
#include "host/interfaces/visual_lisp.h"

namespace bexel::host {

class Toolbar {
 public:
  virtual ~Toolbar();
  virtual std::string Name() const = 0;
  virtual std::string TagString() const = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

class Toolbars {
 public:
  virtual ~Toolbars();
  virtual long Count() const = 0;
  virtual std::shared_ptr<Toolbar> Item(long index) const = 0;
};

class MenuGroup {
 public:
  virtual ~MenuGroup();
  virtual std::string Name() const = 0;
  virtual std::shared_ptr<host::Toolbars> Toolbars() const = 0;
};

class MenuGroups {
 public:
  virtual ~MenuGroups();
  virtual long Count() const = 0;
  virtual std::shared_ptr<MenuGroup> Item(long index) const = 0;
};

// A window handle as the desktop hands it out; 0 is no window.
using WindowHandle = long;

class Application {
 public:
  virtual ~Application();
  virtual std::shared_ptr<Document> ActiveDocument() = 0;
  virtual std::shared_ptr<host::Documents> Documents() = 0;
  virtual std::string Version() const = 0;
  virtual WindowHandle hwnd() const = 0;
  // The main window's place and size in pixels.
  virtual long Width() const = 0;
  virtual long Height() const = 0;
  virtual long WindowLeft() const = 0;
  virtual long WindowTop() const = 0;
  virtual std::shared_ptr<host::MenuGroups> MenuGroups() = 0;
  // "VL.Application.16" (or "VL.Application.1" for a version 15 host): the VisualLISP object.
  virtual std::shared_ptr<VisualLispApplication> GetInterfaceObject(const std::string& programId) = 0;
};

}  // namespace bexel::host

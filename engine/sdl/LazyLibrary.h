#pragma once
// A shared library opened the first time it is needed instead of linked: a library with a long
// chain of its own (codecs, image formats) then costs nothing to a run that never uses it.
#include <string>

#ifdef __EMSCRIPTEN__
#include "engine/web/LinkedLibraries.h"
#else
#include <dlfcn.h>
#endif

namespace engine {

class LazyLibrary {
 public:
  explicit LazyLibrary(const char* soname) : soname_(soname) {}

  // Opens the library (once; it stays loaded) and looks up every function `findAll` asks for
  // with Find. Empty when all went well, else why not (the same answer on every later call).
  template <typename FindAll>
  const std::string& Open(FindAll findAll) {
    if (tried_) return why_;
    tried_ = true;
#ifdef __EMSCRIPTEN__
    handle_ = web::OpenLinkedLibrary(soname_);
    if (!handle_) {
      why_ = web::LinkedLibraryError();
      return why_;
    }
#else
    handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      why_ = dlerror();
      return why_;
    }
#endif
    findAll(*this);
    if (!missing_.empty()) why_ = std::string(soname_) + " lacks " + missing_;
    return why_;
  }

  template <typename Function>
  void Find(const char* name, Function*& function) {
#ifdef __EMSCRIPTEN__
    function = reinterpret_cast<Function*>(web::FindLinkedFunction(handle_, name));
#else
    function = reinterpret_cast<Function*>(dlsym(handle_, name));
#endif
    if (!function) missing_ += (missing_.empty() ? "" : ", ") + std::string(name);
  }

 private:
  const char* soname_;
  void* handle_ = nullptr;
  bool tried_ = false;
  std::string why_;
  std::string missing_;
};

}  // namespace engine

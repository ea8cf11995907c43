#pragma once
// A shared library opened the first time it is needed instead of linked: a library with a long
// chain of its own (codecs, image formats) then costs nothing to a run that never uses it.
#include <dlfcn.h>

#include <string>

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
    handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
      why_ = dlerror();
      return why_;
    }
    findAll(*this);
    if (!missing_.empty()) why_ = std::string(soname_) + " lacks " + missing_;
    return why_;
  }

  template <typename Function>
  void Find(const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(handle_, name));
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

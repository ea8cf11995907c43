#pragma once
// The component of kind T on an object, added when it has none. Works with any object type that
// offers GetComponent<T>() (nullptr when absent) and AddComponent<T>().
namespace gb {

struct Common {
  template <class T, class Object>
  static T* GetOrAddComponent(Object& go) {
    if (T* found = go.template GetComponent<T>()) return found;
    return go.template AddComponent<T>();
  }
};

}  // namespace gb

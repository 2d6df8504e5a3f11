// Events: a comparable pair of an object and one of its methods.

#pragma once

#include <type_traits>
#include <utility>

namespace evo {

template <class TSignature>
class TEvent;

/// Does not own its object. Calling an empty event does nothing and answers a default value.
/// The handler may destroy the event that called it.
template <class TResult, class... TArgs>
class TEvent<TResult(TArgs...)> {
 public:
  using TThunk = TResult (*)(void* object, TArgs...);

  constexpr TEvent() = default;
  constexpr TEvent(decltype(nullptr)) {}
  constexpr TEvent(void* object, TThunk thunk) : FObject(object), FThunk(thunk) {}

  /// Calls a function object, which must outlive the event: `auto count = [&] { ++n; }; OnTick = count;`
  template <class TCallable>
  requires(std::is_class_v<TCallable> && !std::is_same_v<std::remove_const_t<TCallable>, TEvent> &&
           std::is_invocable_r_v<TResult, TCallable&, TArgs...>) constexpr TEvent(TCallable& callable)
      : FObject(const_cast<std::remove_const_t<TCallable>*>(&callable)), FThunk([](void* object, TArgs... args) {
          return static_cast<TResult>((*static_cast<TCallable*>(object))(std::forward<TArgs>(args)...));
        }) {}

  TResult operator()(TArgs... args) const { return FThunk ? FThunk(FObject, std::forward<TArgs>(args)...) : TResult(); }

  constexpr explicit operator bool() const { return FThunk != nullptr; }
  constexpr void* Object() const { return FObject; }
  constexpr TThunk Thunk() const { return FThunk; }

  friend constexpr bool operator==(const TEvent&, const TEvent&) = default;

 private:
  void* FObject = nullptr;
  TThunk FThunk = nullptr;
};

namespace detail {

template <auto Method>
struct TBinder;

template <class TClass, class TResult, class... TArgs, TResult (TClass::*Method)(TArgs...)>
struct TBinder<Method> {
  static TResult Call(void* object, TArgs... args) {
    return (static_cast<TClass*>(object)->*Method)(std::forward<TArgs>(args)...);
  }
  static constexpr TEvent<TResult(TArgs...)> To(TClass* object) { return {object, &Call}; }
};

}  // namespace detail

/// `button->OnClick = Bind<&TEditor::ResetClick>(this);`
template <auto Method, class TClass>
constexpr auto Bind(TClass* object) {
  return detail::TBinder<Method>::To(object);
}

class TObject;
using TNotifyEvent = TEvent<void(TObject* sender)>;

}  // namespace evo

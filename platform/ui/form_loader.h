// Creating screens from their resources: the resources of the root's class and of its ancestors (base
// first) create the components by registered class, set their properties through the class's property
// table, bind event handlers by name to the root's published methods and fill its published fields.
// An unknown class, property, handler or component raises Exception naming the form and the component.
//
// A screen declares its handlers and fields once, in its class definition:
//
//     VALMO_DEFINE_CLASS(TF_Exemplo, ui::TForm, [](rtl::ClassInfo& c) {
//         c.Method<TF_Exemplo>("B_OKClick", &TF_Exemplo::B_OKClick);
//         c.Field<TF_Exemplo>("B_OK", &TF_Exemplo::B_OK);
//     })
//
// and is created with CreateForm<TF_Exemplo>(owner).
#pragma once

#include "platform/rtl/component.h"
#include "platform/ui/application.h"

namespace ui {

// Applies the resources of the root's class chain; false when no class of the chain has one.
bool LoadFormResources(rtl::TComponent& root);

// Applies one resource text to the root as LoadFormResources does (for resources kept elsewhere).
void ApplyFormResource(rtl::TComponent& root, std::string_view text, std::string_view resourceName);

// Makes `root` a screen of `application`: loads its resources, wires its fields and fires OnCreate (whose
// exception goes to the application's handler; the root is created all the same).
void InitRoot(rtl::TComponent& root, TApplication& application);

// A form or data module owned by `owner`, made by T's constructor (whose exception leaves the call) and
// InitRoot with the owner's application (the calling module's when the owner has none). A resource error
// frees it and leaves the call.
template <typename T> T& CreateForm(rtl::TComponent& owner) {
    T* root = new T(&owner);
    try {
        TApplication* ownerApplication = FindApplication(&owner);
        InitRoot(*root, ownerApplication ? *ownerApplication : Application());
    } catch (...) {
        delete root;
        throw;
    }
    return *root;
}

// The same without owner, with the calling module's application; the caller holds it.
template <typename T> rtl::ComponentPtr<T> CreateForm() {
    std::unique_ptr<T> root(new T(nullptr));
    InitRoot(*root, Application());
    return rtl::ComponentPtr<T>(root.release());
}

// Applies every registered resource to a new instance of its root class (without create and destroy
// events) and frees it; raises the first failure, naming the resource.
void LoadEveryFormResource();

} // namespace ui

# check_exported_names(library): the shared `library` under ${prefix}
# exports the names the installed headers mark as public (PHYSICS_API,
# PLATFORM_API) and no other of ours. Every name it exports in the engine's
# namespace or the drawing layer's (physics::detail:: and the SDL backend's
# own classes among them) must be a class so marked, or a function or
# variable declared on a marked line. The standard library's instantiations
# and the linker's own symbols are not ours.
function(check_exported_names library)
  file(GLOB_RECURSE headers ${prefix}/include/physics/*.h ${prefix}/include/platform/*.h)
  set(declarations "")
  foreach(header IN LISTS headers)
    file(READ ${header} text)
    string(APPEND declarations "${text}")
  endforeach()

  file(GLOB shared ${prefix}/lib*/${library}.so)
  run(nm -D --defined-only -C ${shared})
  string(REGEX MATCHALL "[^\n]+" symbols "${output}")
  set(public "")
  set(unmarked "")
  foreach(symbol IN LISTS symbols)
    # "ADDRESS T physics::Verlet::update()", "ADDRESS V typeinfo for platform::Backend":
    # the first name inside the namespace.
    if(NOT symbol MATCHES "^[0-9a-f]+ [A-Za-z] ([a-z -]+ (for|to) )?(physics|platform)::(sdl::)?(operator[^(]*|[A-Za-z_0-9]+)")
      continue()
    endif()
    set(name "${CMAKE_MATCH_5}")
    list(FIND public "${name}" known)
    if(known GREATER -1)
      continue()
    endif()
    string(REGEX REPLACE "([][()*+.?^$|\\])" "\\\\\\1" pattern "${name}")
    if(declarations MATCHES "_API ${pattern}[ {:]"
       OR declarations MATCHES "_API [^\n]*[^A-Za-z_0-9\n]${pattern} *[(;]")
      list(APPEND public "${name}")
    else()
      string(APPEND unmarked "\n${symbol}")
    endif()
  endforeach()
  if(unmarked)
    message(FATAL_ERROR "${library}.so exports names its headers do not mark public:${unmarked}")
  endif()
  if(NOT public)
    message(FATAL_ERROR "${library}.so exports none of the names its headers mark public:\n${output}")
  endif()
endfunction()
